#!/usr/bin/env bash
# Measures the live view and a recording of the real main window against a plain
# GStreamer pipeline that shows the same test source, under Xvfb, and prints
# the figures as ratios (both measured in the same run, so they hold on a
# shared, noisy machine).
#
#   bench/live.sh [SECONDS] [WIDTHxHEIGHT ...]     (default: 20 640x480 1280x1024 2592x1944)
#
# For each size: the stand-in camera is a 30 frames-per-second videotestsrc at
# that size; the references of the live view are
#   gst-launch-1.0 videotestsrc ! video/x-raw,format=BGR,... ! videoconvert ! ximagesink
# and the same scaled to the size of the picture in the program's live view
#   ... ! videoscale ! video/x-raw,width=...,height=... ! videoconvert ! ximagesink
# and that of a recording one that also records the same source
#   ... ! tee ! videoconvert ! ximagesink, and ! videoconvert ! jpegenc ! avimux ! filesink
# all running beside it from when the live view shows frames. The live view is
# sampled for SECONDS, then SECONDS are recorded. The per-stage rows split the
# program's CPU by its threads, the wake-up rows count each thread's waits a
# frame (voluntary context switches: one a frame is one per hop) and the
# preemption rows the times it was put off its core. Pin it, as in
#   taskset -c 0-3 bench/live.sh 20 640x480
# the first line says on which cores it ran.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CAMDESK_BENCH_BUILD:-$here/build}
seconds=${1:-20}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(640x480 1280x1024 2592x1944)
rate=30

bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -DCAMDESK_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel 4 --target bench_live bench_capture >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The recorder's own speed, frames per second by frame size.
QT_QPA_PLATFORM=offscreen "$build/bench/bin/bench_capture" --benchmark_filter='^Recorder/' \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"Recorder\/w:/ {
        split($1, parts, /[:\/"]/); w = parts[4]; h = parts[6]
        for (i = 1; i <= NF; ++i) if (header[i] == "fps") print w "x" h, $i
    }
    /^name,/ { for (i = 1; i <= NF; ++i) { header[i] = $i; gsub(/"/, "", header[i]) } }' >"$work/recorder"

source_caps() { echo "video/x-raw,format=BGR,width=$1,height=$2,framerate=$rate/1"; }

view_caps() { echo "video/x-raw,width={view_width},height={view_height}"; }

measure() {
    local width=$1 height=$2 out=$3
    cat >"$work/devices.json" <<JSON
{ "devices": [ {
    "devicePath": "\\\\\\\\?\\\\usb#vid_1871&pid_7670#bench#video0",
    "friendlyName": "USB 2861 Device",
    "sourceKind": "pipeline",
    "source": "videotestsrc is-live=true ! video/x-raw,format=BGR,width={width},height={height},framerate=$rate/1 ! appsink"
} ] }
JSON
    # The program starts both references once its live view shows frames, with the
    # view's picture size in them, so that they share whatever else the machine does.
    local source="videotestsrc is-live=true ! $(source_caps "$width" "$height")"
    local show="videoconvert ! ximagesink"
    xvfb-run -a -s "-screen 0 1600x1200x24" bash -c 'cd "$1" && shift && exec "$@"' \
        bash "$build/bin" "$build/bench/live/bench_live" "$width" "$height" "$seconds" \
        "$source ! $show" "$source ! videoscale ! $(view_caps) ! $show" \
        "$source ! tee name=split split. ! queue ! $show split. ! queue ! videoconvert ! jpegenc ! avimux ! filesink location=$out.peer.avi" \
        >"$out" 2>"$out.log" </dev/null
}

echo "on cores $(taskset -cp $$ | sed 's/.*: //') ($(nproc) of the $(nproc --all) this machine has); load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-11s %-52s %10s  %s\n' size figure value target
for size in "${sizes[@]}"; do
    width=${size%x*}
    height=${size#*x}
    out="$work/$size"
    HOME="$work/home-$size" XDG_CONFIG_HOME="$work/home-$size/config" \
        XDG_DATA_HOME="$work/home-$size/data" CAMDESK_DEVICE_TABLE="$work/devices.json" \
        QT_QPA_PLATFORM=xcb measure "$width" "$height" "$out" || {
        echo "$size: the measurement failed:" >&2
        tail -5 "$out.log" >&2
        continue
    }
    recorder=$(awk -v s="$size" '$1 == s { print $2 }' "$work/recorder")
    awk -v size="$size" -v rate=$rate -v recorder="${recorder:-0}" '
        { v[$1] = $2 }
        function row(name, value, target) { printf "%-11s %-52s %10.2f  %s\n", size, name, value, target }
        END {
            cpu_target = (size == "640x480") ? "<= 1.3" : (size == "1280x1024") ? "<= 1.0" : "<= 0.75"
            printf "%-11s %-52s %10s\n", size, "ran on cores (of the program)", v["cores_allowed_list"]
            printf "%-11s %-52s %10s\n", size, "picture in the live view (and the references)",
                sprintf("%dx%d", v["view_width"], v["view_height"])
            row("CPU program / CPU gst-launch (live view)",
                v["live_reference_cpu_s"] > 0 ? v["live_cpu_s"] / v["live_reference_cpu_s"] : 0, cpu_target)
            row("  the same, gst-launch scaled to the live view",
                v["live_scaled_reference_cpu_s"] > 0 ? v["live_cpu_s"] / v["live_scaled_reference_cpu_s"] : 0, "")
            perframe = (v["live_cpu_s"] - v["live_camera_cpu_s"]) / v["live_frames"]
            row("camera-to-screen work per frame / memcpy", perframe * 1000 / v["memcpy_ms"], "<= 5")
            # Where the work per frame goes, each against the memcpy of a frame.
            stage = 1000 / v["memcpy_ms"] / v["live_frames"]
            other = v["live_cpu_s"] - v["live_camera_cpu_s"] - v["live_capture_cpu_s"] \
                    - v["live_processing_cpu_s"] - v["live_window_cpu_s"]
            row("  stage: capture thread / memcpy", v["live_capture_cpu_s"] * stage, "")
            row("  stage: processing thread / memcpy", v["live_processing_cpu_s"] * stage, "")
            row("  stage: window (GUI thread) / memcpy", v["live_window_cpu_s"] * stage, "")
            row("  stage: other threads (X, GStreamer) / memcpy", other * stage, "")
            # Wake-ups a frame: one for each thread a frame passes through.
            row("  wake-ups a frame: capture thread", v["live_wakeups_CaptureThread"], "1")
            row("  wake-ups a frame: processing thread", v["live_wakeups_ProcessingThrea"], "1")
            row("  wake-ups a frame: window (GUI thread)", v["live_wakeups_window"], "1")
            row("  wake-ups a frame: X event reader", v["live_wakeups_QXcbEventQueue"], "")
            row("  wake-ups a frame: the stand-in camera (its source)", v["live_wakeups_videotestsrc"], "")
            row("  preemptions a frame: capture / processing / window",
                v["live_preemptions_CaptureThread"] + v["live_preemptions_ProcessingThrea"] \
                + v["live_preemptions_window"], "")
            row("resident memory, live view (MB, mean)", v["resident_mean_mb"], "<= 160")
            row("resident memory, live view (MB, max)", v["resident_max_mb"], "<= 160")
            # The floor that frames and heap come on top of: the pages of the libraries.
            row("  of it: pages of mapped files (libraries, MB)", v["resident_file_mb"], "")
            row("  pages of mapped files after a recording (MB)", v["recording_resident_file_mb"], "")
            row("MJPEG recorder fps / camera fps", recorder / rate, ">= 2")
            row("processed fps / camera fps, live view", v["live_frames"] / v["live_wall_s"] / rate, ">= 0.99")
            row("processed fps / camera fps, recording", v["recording_frames"] / v["recording_wall_s"] / rate, ">= 0.99")
            row("recording: frames in the AVI", v["avi_frames"], "")
            row("recording: header frame rate", v["avi_rate"], "")
            row("recording: playing time (s)", v["avi_playing_s"], "")
            row("recording: wall-clock time (s)", v["recorded_wall_s"], "")
            row("recording: playing time / wall-clock time", v["avi_playing_s"] / v["recorded_wall_s"], "1 +- 0.02")
            row("  wake-ups a frame: encoder threads", v["recording_wakeups_VideoEncoder"], "")
            row("CPU program / CPU gst-launch (recording)",
                v["recording_reference_cpu_s"] > 0 ? v["recording_cpu_s"] / v["recording_reference_cpu_s"] : 0, "")
            row("CPU program / CPU gst-launch showing and recording",
                v["recording_recording_reference_cpu_s"] > 0 ? v["recording_cpu_s"] / v["recording_recording_reference_cpu_s"] : 0, "<= 0.85")
        }' "$out"
done
