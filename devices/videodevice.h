#ifndef VIDEODEVICE_H
#define VIDEODEVICE_H

#include <QString>

// One device as the device layer lists it: the three texts that identify it
// and where its frames (and, for the snapshot button, its registers) come from.
// A null text is one that cannot be read.
struct VideoDevice
{
    enum class SourceKind {
        None, // nothing to open (a table entry without a source)
        V4l2Node, // a /dev/videoN node, opened with cv::CAP_V4L2
        VideoFile, // a video file, looped and paced by the capture side
        ImageSequence, // an OpenCV image-sequence pattern, looped and paced likewise
        GStreamerPipeline // a pipeline ending in appsink, opened with cv::CAP_GSTREAMER
    };

    bool propertiesReadable = true; // false: the device's "property bag cannot be opened"
    QString devicePath;
    QString friendlyName;
    QString description;

    SourceKind sourceKind = SourceKind::None;
    // The node path, file, pattern or pipeline. A pipeline may hold the
    // placeholders {width} and {height}: such a stand-in camera takes the frame
    // size asked of it by being rebuilt at that size; any other source keeps
    // its own size.
    QString source;
    int frameRate = 30; // pace of a file or image-sequence stand-in

    QString registerFile; // stand-in camera: its registers, one byte each
    QString buttonEventNode; // real camera: the input event node of its snapshot button
};

#endif // VIDEODEVICE_H
