/*
 * Defines a GStreamer push source whose buffers come from a pool bounded by
 * FewBuffersSource::poolSize and whose bytes all hold the frame's number. decideAllocation fixes
 * the pool's bounds when allocation is negotiated, fill numbers each buffer the base class hands
 * it, and the class and instance init functions wire both in. registerElement makes the type
 * usable by name in pipeline descriptions.
 */
#include "fewbufferssource.h"

#include <gst/base/gstpushsrc.h>
#include <gst/video/video.h>

namespace {

struct FewBuffersSrc
{
    GstPushSrc parent;
    // The next frame's number; as a guint8 it wraps from 255 back to 0.
    guint8 number;
};

struct FewBuffersSrcClass
{
    GstPushSrcClass parent;
};

#define FEW_BUFFERS_SRC(object) (reinterpret_cast<FewBuffersSrc *>(object))

G_DEFINE_TYPE(FewBuffersSrc, few_buffers_src, GST_TYPE_PUSH_SRC)

GstStaticPadTemplate sourceTemplate = GST_STATIC_PAD_TEMPLATE(
    "src", GST_PAD_SRC, GST_PAD_ALWAYS,
    GST_STATIC_CAPS("video/x-raw,format=BGR,width=64,height=48,framerate=30/1"));

gboolean decideAllocation(GstBaseSrc *source, GstQuery *query)
{
    GstCaps *caps = nullptr;
    // Only the caps are read; a query without caps, or with caps that are not raw video, fails the
    // allocation.
    gst_query_parse_allocation(query, &caps, nullptr);
    GstVideoInfo info;
    if (!caps || !gst_video_info_from_caps(&info, caps))
        return FALSE;
    // One frame's bytes: for the 64x48 BGR template, 192 bytes per row times 48 rows, 9216.
    const guint size = guint(GST_VIDEO_INFO_SIZE(&info));
    // Used as both minimum and maximum, so the pool never grows past poolSize and waits for a
    // buffer to come back once all are held downstream.
    const guint buffers = FewBuffersSource::poolSize;
    // No pool named: the base class makes one with these bounds.
    if (gst_query_get_n_allocation_pools(query) > 0)
        gst_query_set_nth_allocation_pool(query, 0, nullptr, size, buffers, buffers);
    else
        gst_query_add_allocation_pool(query, nullptr, size, buffers, buffers);
    // The parent then creates and configures the pool from the query as edited here.
    return GST_BASE_SRC_CLASS(few_buffers_src_parent_class)->decide_allocation(source, query);
}

GstFlowReturn fill(GstPushSrc *source, GstBuffer *buffer)
{
    FewBuffersSrc *self = FEW_BUFFERS_SRC(source);
    // Fills the whole buffer with the current number, then advances it: the first frame is all 0,
    // the second all 1.
    gst_buffer_memset(buffer, 0, self->number++, gst_buffer_get_size(buffer));
    return GST_FLOW_OK;
}

void few_buffers_src_class_init(FewBuffersSrcClass *type)
{
    GstElementClass *element = GST_ELEMENT_CLASS(type);
    gst_element_class_set_static_metadata(element, "Few-buffers test source", "Source/Video",
                                          "Numbered frames from a small pool", "camdesk tests");
    gst_element_class_add_static_pad_template(element, &sourceTemplate);
    GST_BASE_SRC_CLASS(type)->decide_allocation = decideAllocation;
    GST_PUSH_SRC_CLASS(type)->fill = fill;
}

void few_buffers_src_init(FewBuffersSrc *self)
{
    self->number = 0;
    gst_base_src_set_format(GST_BASE_SRC(self), GST_FORMAT_TIME);
}

} // namespace

void FewBuffersSource::registerElement()
{
    // gst_init may be called again once GStreamer is set up; null arguments skip command-line
    // parsing.
    gst_init(nullptr, nullptr);
    // A null plugin registers the element in this process only, at the lowest rank so automatic
    // element selection never picks it.
    gst_element_register(nullptr, element().toUtf8().constData(), GST_RANK_NONE,
                         few_buffers_src_get_type());
}

QString FewBuffersSource::element()
{
    return QStringLiteral("fewbufferssrc");
}
