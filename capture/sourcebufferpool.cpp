#include "sourcebufferpool.h"

#include <gst/gst.h>
#include <gst/video/gstvideopool.h>
#include <gst/video/video.h>

#include <atomic>
#include <mutex>

namespace {

// Kept apart from the GObject instance, which GLib makes without C++
// constructors. A standard lock, so that ThreadSanitizer sees it: buffers are
// taken on the source's thread and come back on any.
struct PoolState
{
    std::mutex mutex;
    int buffers = 0; // made and not yet freed
    int inUse = 0; // acquired and not yet given back
    int idleRun = 0; // acquisitions in a row that left a buffer free
};

struct SparingPool
{
    GstVideoBufferPool parent;
    // Set on whichever thread made the pool, read on the threads that take
    // and give back buffers: atomic, so that ThreadSanitizer sees the state
    // made before it is used.
    std::atomic<PoolState *> state;
};

struct SparingPoolClass
{
    GstVideoBufferPoolClass parent;
};

G_DEFINE_TYPE(SparingPool, sparing_pool, GST_TYPE_VIDEO_BUFFER_POOL)

PoolState &stateOf(GstBufferPool *pool)
{
    return *reinterpret_cast<SparingPool *>(pool)->state.load(std::memory_order_acquire);
}

GstBufferPoolClass *parentClass()
{
    return GST_BUFFER_POOL_CLASS(sparing_pool_parent_class);
}

// Changes the pool's counts under their lock; returns what the change returns.
template<typename Change>
auto changeCounts(GstBufferPool *pool, Change change)
{
    PoolState &state = stateOf(pool);
    const std::lock_guard<std::mutex> locker(state.mutex);
    return change(state);
}

GstFlowReturn allocBuffer(GstBufferPool *pool, GstBuffer **buffer,
                          GstBufferPoolAcquireParams *params)
{
    const GstFlowReturn made = parentClass()->alloc_buffer(pool, buffer, params);
    if (made == GST_FLOW_OK)
        changeCounts(pool, [](PoolState &state) { ++state.buffers; });
    return made;
}

void freeBuffer(GstBufferPool *pool, GstBuffer *buffer)
{
    changeCounts(pool, [](PoolState &state) { --state.buffers; });
    parentClass()->free_buffer(pool, buffer);
}

GstFlowReturn acquireBuffer(GstBufferPool *pool, GstBuffer **buffer,
                            GstBufferPoolAcquireParams *params)
{
    const GstFlowReturn acquired = parentClass()->acquire_buffer(pool, buffer, params);
    if (acquired == GST_FLOW_OK) {
        changeCounts(pool, [](PoolState &state) {
            ++state.inUse;
            state.idleRun = state.buffers > state.inUse ? state.idleRun + 1 : 0;
        });
    }
    return acquired;
}

void releaseBuffer(GstBufferPool *pool, GstBuffer *buffer)
{
    const bool spare = changeCounts(pool, [](PoolState &state) {
        --state.inUse;
        const bool leftFree = state.idleRun > SourceBufferPool::idleAcquisitions;
        if (leftFree)
            state.idleRun = 0;
        return leftFree;
    });
    // A buffer given back with this flag is freed, not kept.
    if (spare)
        GST_BUFFER_FLAG_SET(buffer, GST_BUFFER_FLAG_TAG_MEMORY);
    parentClass()->release_buffer(pool, buffer);
}

void finalize(GObject *object)
{
    PoolState *state = &stateOf(GST_BUFFER_POOL(object));
    // The last buffer may have come back on another thread, behind GLib's
    // reference counts: the lock orders its use before the delete for
    // ThreadSanitizer, which cannot see those.
    {
        const std::lock_guard<std::mutex> last(state->mutex);
    }
    delete state;
    G_OBJECT_CLASS(sparing_pool_parent_class)->finalize(object);
}

void sparing_pool_class_init(SparingPoolClass *type)
{
    G_OBJECT_CLASS(type)->finalize = finalize;
    GstBufferPoolClass *pool = GST_BUFFER_POOL_CLASS(type);
    pool->alloc_buffer = allocBuffer;
    pool->free_buffer = freeBuffer;
    pool->acquire_buffer = acquireBuffer;
    pool->release_buffer = releaseBuffer;
}

void sparing_pool_init(SparingPool *pool)
{
    pool->state.store(new PoolState, std::memory_order_release);
}

GstPadProbeReturn answerAllocation(GstPad *, GstPadProbeInfo *info, gpointer)
{
    GstQuery *query = GST_PAD_PROBE_INFO_QUERY(info);
    if (GST_QUERY_TYPE(query) != GST_QUERY_ALLOCATION)
        return GST_PAD_PROBE_OK;
    GstCaps *caps = nullptr;
    gst_query_parse_allocation(query, &caps, nullptr);
    GstVideoInfo layout;
    if (!caps || !gst_video_info_from_caps(&layout, caps))
        return GST_PAD_PROBE_OK;
    GstBufferPool *pool = SourceBufferPool::create();
    const guint size = guint(GST_VIDEO_INFO_SIZE(&layout));
    GstStructure *config = gst_buffer_pool_get_config(pool);
    gst_buffer_pool_config_set_params(config, caps, size, 0, 0);
    gst_buffer_pool_set_config(pool, config);
    // No bounds: it makes as many buffers as are asked of it.
    gst_query_add_allocation_pool(query, pool, size, 0, 0);
    gst_object_unref(pool);
    return GST_PAD_PROBE_HANDLED;
}

} // namespace

GstBufferPool *SourceBufferPool::create()
{
    // Made floating, as every GStreamer object.
    return GST_BUFFER_POOL(gst_object_ref_sink(g_object_new(sparing_pool_get_type(), nullptr)));
}

void SourceBufferPool::offerTo(GstElement *sink)
{
    GstPad *pad = gst_element_get_static_pad(sink, "sink");
    if (!pad)
        return;
    // Before the sink sees the query, which it would not answer.
    gst_pad_add_probe(
        pad, GstPadProbeType(GST_PAD_PROBE_TYPE_QUERY_DOWNSTREAM | GST_PAD_PROBE_TYPE_PUSH),
        answerAllocation, nullptr, nullptr);
    gst_object_unref(pad);
}

int SourceBufferPool::bufferCount(GstBufferPool *pool)
{
    if (!pool || !G_TYPE_CHECK_INSTANCE_TYPE(pool, sparing_pool_get_type()))
        return 0;
    return changeCounts(pool, [](PoolState &state) { return state.buffers; });
}
