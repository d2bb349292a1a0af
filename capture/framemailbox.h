#ifndef FRAMEMAILBOX_H
#define FRAMEMAILBOX_H

#include <QImage>

#include <mutex>

// The newest processed picture, waiting for the window. A picture not taken
// yet is replaced by a newer one and its buffers go back to the camera, so
// that a busy window holds up neither the processing nor more than one
// frame's memory. One notification is pending at a time.
class FrameMailbox
{
public:
    struct Frame
    {
        QImage picture; // at full resolution
        QImage scaled; // to the view size; null without one
    };

    // Replaces what waits; true when nothing waited, so that the caller
    // notifies the reader once until it takes.
    bool post(Frame frame);
    // The newest picture, taken out: null pictures when none came since the
    // last take.
    Frame take();

private:
    std::mutex mutex;
    Frame waiting;
    bool pending = false;
};

#endif // FRAMEMAILBOX_H
