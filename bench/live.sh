#!/usr/bin/env bash
# Measures the live view and a recording of the real main window against a plain
# GStreamer pipeline that shows the same test source, under Xvfb, and prints
# the figures as ratios (both measured in the same run, so they hold on a
# shared, noisy machine).
#
#   bench/live.sh [SECONDS] [WIDTHxHEIGHT ...]     (default: 20 640x480 1280x1024 2592x1944)
#
# For each size: the stand-in camera is a 30 frames-per-second videotestsrc at
# that size; the reference of the live view is
#   gst-launch-1.0 videotestsrc ! video/x-raw,format=BGR,... ! videoconvert ! ximagesink
# and that of a recording one that also records the same source
#   ... ! tee ! videoconvert ! ximagesink, and ! videoconvert ! jpegenc ! avimux ! filesink
# both running beside it. The live view is sampled for SECONDS, then SECONDS
# are recorded. The per-stage rows split the program's CPU by its threads.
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
    # Both run at once, so that they share whatever else the machine does.
    xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
        gst-launch-1.0 -q videotestsrc is-live=true ! "$1" ! videoconvert ! ximagesink &
        reference=$!
        gst-launch-1.0 -q videotestsrc is-live=true ! "$1" ! tee name=split \
            split. ! queue ! videoconvert ! ximagesink \
            split. ! queue ! videoconvert ! jpegenc ! avimux ! filesink location="$8" &
        recording=$!
        sleep 2
        status=0
        (cd "$2" && "$3" "$4" "$5" "$6" "$reference" "$recording") >"$7" || status=$?
        kill "$reference" "$recording" 2>/dev/null || true
        wait "$reference" "$recording" 2>/dev/null || true
        exit $status' bash "$(source_caps "$width" "$height")" "$build/bin" \
        "$build/bench/live/bench_live" "$width" "$height" "$seconds" "$out" "$out.peer.avi" \
        2>"$out.log" </dev/null
}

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
            cpu_target = (size == "640x480") ? "<= 1.2" : (size == "1280x1024") ? "<= 1.0" : "<= 0.8"
            row("CPU program / CPU gst-launch (live view)",
                v["live_reference_cpu_s"] > 0 ? v["live_cpu_s"] / v["live_reference_cpu_s"] : 0, cpu_target)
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
            row("resident memory, live view (MB, mean)", v["resident_mean_mb"], "<= 160")
            row("resident memory, live view (MB, max)", v["resident_max_mb"], "<= 160")
            # The floor that frames and heap come on top of: the pages of the libraries.
            row("  of it: pages of mapped files (libraries, MB)", v["resident_file_mb"], "")
            row("MJPEG recorder fps / camera fps", recorder / rate, ">= 2")
            row("processed fps / camera fps, live view", v["live_frames"] / v["live_wall_s"] / rate, ">= 0.99")
            row("processed fps / camera fps, recording", v["recording_frames"] / v["recording_wall_s"] / rate, ">= 0.99")
            row("recording: frames in the AVI", v["avi_frames"], "")
            row("recording: header frame rate", v["avi_rate"], "")
            row("recording: playing time (s)", v["avi_playing_s"], "")
            row("recording: wall-clock time (s)", v["recorded_wall_s"], "")
            row("recording: playing time / wall-clock time", v["avi_playing_s"] / v["recorded_wall_s"], "1 +- 0.02")
            row("CPU program / CPU gst-launch (recording)",
                v["recording_reference_cpu_s"] > 0 ? v["recording_cpu_s"] / v["recording_reference_cpu_s"] : 0, "")
            row("CPU program / CPU gst-launch showing and recording",
                v["recording_recording_reference_cpu_s"] > 0 ? v["recording_cpu_s"] / v["recording_recording_reference_cpu_s"] : 0, "<= 1.0")
        }' "$out"
done
