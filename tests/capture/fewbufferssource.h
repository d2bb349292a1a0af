#ifndef FEWBUFFERSSOURCE_H
#define FEWBUFFERSSOURCE_H

#include <QString>

// A GStreamer source of 64x48 blue-green-red frames, each filled with its
// number (0, 1, ...), drawn from a pool of only poolSize buffers: a camera
// that has few to spare and waits while they are all held.
class FewBuffersSource
{
public:
    static constexpr int poolSize = 3;

    // Makes the source known to pipeline descriptions as element(); once
    // per process is enough, more does no harm.
    static void registerElement();
    static QString element();
};

#endif // FEWBUFFERSSOURCE_H
