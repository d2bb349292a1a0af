#ifndef FRAMEMEMORY_H
#define FRAMEMEMORY_H

#include <cstddef>

// Where frame-sized buffers get their memory from.
class FrameMemory
{
public:
    // Buffers of at least this size, a frame of 1024x683 pixels or more.
    static constexpr size_t largeBytes = 2 * 1024 * 1024;

    // From now on, for the whole process, every large buffer is mapped on
    // its own and given back to the system when it is freed. Left alone,
    // malloc raises its own limit to the size of the first such buffer freed
    // and serves later ones from its heaps, which keep what is freed: frames
    // freed on other threads then stay resident long after they went.
    // Smaller buffers stay in the heaps, which keep up to twice largeBytes
    // free for the next.
    static void mapLargeBuffersApart();
    // Gives the free memory that the heaps keep back to the system: once
    // threads that used a lot of it (a recording's encoders) are gone.
    static void giveBackFreeMemory();
};

#endif // FRAMEMEMORY_H
