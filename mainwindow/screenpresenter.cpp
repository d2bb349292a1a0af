/*
 * Presents frames on an X11 window through the MIT-SHM extension: each image's pixels live in a
 * System V shared-memory segment that the X server reads directly. nextImage hands out a buffer to
 * draw into, preferring one the server has finished with, and put sends that buffer to a window,
 * clipped to a region. Each put is followed by a GetInputFocus request, whose reply comes only
 * after the put is done; settle collects it and frees the buffer. The presenter is usable only on
 * X11 with the extension present and not turned off through QT_XCB_NO_MITSHM, and it stops for
 * good when a buffer cannot be allocated.
 */
#include "screenpresenter.h"

#include <QGuiApplication>
#include <QVector>
#include <QX11Info>

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

namespace {

xcb_connection_t *xcb(void *connection)
{
    return static_cast<xcb_connection_t *>(connection);
}

} // namespace

ScreenPresenter::ScreenPresenter()
{
    // Returns before the extension is looked up, so usable is not set here.
    if (!QX11Info::isPlatformX11() || qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        return;
    connection = QX11Info::connection();
    if (!connection)
        return;
    const xcb_query_extension_reply_t *shm = xcb_get_extension_data(xcb(connection), &xcb_shm_id);
    // present tells whether the server offers MIT-SHM; xcb answers from the extension data it
    // keeps for the connection.
    usable = shm && shm->present;
}

ScreenPresenter::~ScreenPresenter()
{
    for (Buffer &buffer : buffers)
        release(buffer);
    // The gc is freed only while the application object still exists; otherwise the connection is
    // left untouched.
    if (gc && qApp)
        xcb_free_gc(xcb(connection), gc);
}

bool ScreenPresenter::isUsable() const
{
    return usable;
}

QImage *ScreenPresenter::nextImage(const QSize &size)
{
    if (!usable)
        return nullptr;
    // The image put longest ago that the server is done with; if it is on
    // all of them, the wait is for the oldest.
    size_t chosen = (current + 1) % buffers.size();
    for (size_t i = 0; i < buffers.size(); ++i) {
        const size_t next = (current + 1 + i) % buffers.size();
        // Polls without blocking. With three buffers and current at 1, the order tried is 2, 0, 1,
        // so the buffer put last is tried last.
        settle(buffers[next], false);
        if (!buffers[next].awaited) {
            chosen = next;
            break;
        }
    }
    Buffer &buffer = buffers[chosen];
    // Blocks only when every buffer was still awaited; a buffer that was already free returns at
    // once.
    settle(buffer, true);
    // A new size needs a new segment, so the old one is detached and its memory released first.
    if (buffer.image.size() != size) {
        release(buffer);
        if (!allocate(buffer, size)) {
            release(buffer);
            // A failed allocation turns shared memory off for the rest of the presenter's life,
            // and callers get null from then on.
            usable = false;
            return nullptr;
        }
    }
    current = chosen;
    return &buffer.image;
}

bool ScreenPresenter::put(quintptr window, const QPoint &position, const QRegion &clip)
{
    Buffer &buffer = buffers[current];
    if (!usable || buffer.image.isNull() || !prepareWindow(window))
        return false;
    QVector<xcb_rectangle_t> rectangles;
    // X takes 16-bit rectangle fields, so each of the region's rectangles is narrowed to them.
    for (const QRect &rect : clip) {
        rectangles.append({int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                           uint16_t(rect.height())});
    }
    xcb_connection_t *c = xcb(connection);
    xcb_set_clip_rectangles(c, XCB_CLIP_ORDERING_UNSORTED, gc, 0, 0, uint32_t(rectangles.size()),
                            rectangles.constData());
    const QSize size = buffer.image.size();
    // The whole image goes at position, from offset 0 in the segment; send_event is 0, so no
    // completion event is asked for.
    xcb_shm_put_image(c, xcb_drawable_t(window), gc, uint16_t(size.width()),
                      uint16_t(size.height()), 0, 0, uint16_t(size.width()),
                      uint16_t(size.height()), int16_t(position.x()), int16_t(position.y()), depth,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, buffer.segment, 0);
    // Its answer comes after the put is done; it is collected when the image is next wanted.
    buffer.answer = xcb_get_input_focus(c).sequence;
    buffer.awaited = true;
    xcb_flush(c);
    return true;
}

bool ScreenPresenter::allocate(Buffer &buffer, const QSize &size)
{
    // Four bytes a pixel for RGB32: 640*480 needs 1228800 bytes.
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
    buffer.shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (buffer.shmId == -1)
        return false;
    void *pixels = shmat(buffer.shmId, nullptr, 0);
    // shmat signals failure with (void *)-1; the segment is removed at once so that it does not
    // outlive the process.
    if (pixels == reinterpret_cast<void *>(-1)) {
        shmctl(buffer.shmId, IPC_RMID, nullptr);
        buffer.shmId = -1;
        return false;
    }
    buffer.pixels = static_cast<uchar *>(pixels);
    xcb_connection_t *c = xcb(connection);
    buffer.segment = xcb_generate_id(c);
    // Checked, so that the segment can be marked for removal once the server holds it
    // (and a server that cannot attach it, elsewhere on the network, is found out).
    xcb_generic_error_t *error = xcb_request_check(
        c, xcb_shm_attach_checked(c, buffer.segment, uint32_t(buffer.shmId), 0));
    // IPC_RMID only marks the segment; it lasts while this process and the server are attached and
    // goes once both have detached. On the error path, release still detaches the pixels.
    shmctl(buffer.shmId, IPC_RMID, nullptr);
    if (error) {
        std::free(error);
        buffer.segment = 0;
        return false;
    }
    // The QImage wraps the shared memory without copying, so it must be dropped before shmdt,
    // which release does first.
    buffer.image = QImage(buffer.pixels, size.width(), size.height(), size.width() * 4,
                          QImage::Format_RGB32);
    return true;
}

void ScreenPresenter::release(Buffer &buffer)
{
    buffer.image = QImage();
    if (connection && qApp) {
        // A reply still pending is discarded, since settle will no longer collect it.
        if (buffer.awaited)
            xcb_discard_reply(xcb(connection), buffer.answer);
        if (buffer.segment)
            xcb_shm_detach(xcb(connection), buffer.segment);
        xcb_flush(xcb(connection));
    }
    buffer.awaited = false;
    buffer.segment = 0;
    if (buffer.pixels)
        shmdt(buffer.pixels);
    buffer.pixels = nullptr;
    buffer.shmId = -1;
}

void ScreenPresenter::settle(Buffer &buffer, bool wait)
{
    if (!buffer.awaited)
        return;
    xcb_connection_t *c = xcb(connection);
    void *reply = nullptr;
    xcb_generic_error_t *error = nullptr;
    if (wait)
        reply = xcb_wait_for_reply(c, buffer.answer, &error);
    else if (!xcb_poll_for_reply(c, buffer.answer, &reply, &error))
        return;
    // A reply or an error alike means the server has handled everything sent before it, the put
    // included.
    std::free(reply);
    std::free(error);
    buffer.awaited = false;
}

bool ScreenPresenter::prepareWindow(quintptr window)
{
    // The gc and depth are kept for the last window; a window found unsuitable keeps answering
    // false without asking the server again.
    if (window == gcWindow)
        return gc != 0;
    xcb_connection_t *c = xcb(connection);
    if (gc)
        xcb_free_gc(c, gc);
    gc = 0;
    gcWindow = window;
    // Once per window: its depth, which the image must match (24 or 32 bits a pixel of RGB32).
    xcb_get_geometry_reply_t *geometry
        = xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_drawable_t(window)), nullptr);
    // With no geometry reply, for example when the window is gone, depth is 0 and the window is
    // refused.
    depth = geometry ? geometry->depth : 0;
    std::free(geometry);
    if (depth != 24 && depth != 32)
        return false;
    gc = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    // GraphicsExposures is off, so the server sends no GraphicsExpose or NoExpose events for these
    // puts.
    xcb_create_gc(c, gc, xcb_drawable_t(window), XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return true;
}
