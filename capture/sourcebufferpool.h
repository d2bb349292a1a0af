#ifndef SOURCEBUFFERPOOL_H
#define SOURCEBUFFERPOOL_H

typedef struct _GstBufferPool GstBufferPool;
typedef struct _GstElement GstElement;

// The GStreamer buffer pool that a pipeline's source fills the camera's
// frames in, offered by the sink that the frames are read from. It keeps
// what it was given back for the next frames, as any video pool does, but
// lets go of a buffer once one has stayed free through idleAcquisitions
// acquisitions in a row: frames held for a while (a late window, a
// recording) make it grow, and it comes back to what the steady live view
// needs. Sources that bring a pool of their own keep it.
class SourceBufferPool
{
public:
    static constexpr int idleAcquisitions = 30;

    // A new, unconfigured pool; the caller owns the reference.
    static GstBufferPool *create();
    // Answers the sink's allocation queries with a new pool each.
    static void offerTo(GstElement *sink);
    // How many buffers the pool has, free or in use; 0 for another pool.
    static int bufferCount(GstBufferPool *pool);
};

#endif // SOURCEBUFFERPOOL_H
