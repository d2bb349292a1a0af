/*
 * Compresses blue-green-red frames to JPEG with one TurboJPEG compressor, made at construction,
 * and one output buffer. The buffer grows to the largest possible JPEG whenever a bigger frame
 * arrives. Encode returns a view into that buffer. On any failure encode returns a null array and
 * stores the reason for errorString.
 */
#include "jpegencoder.h"

#include <turbojpeg.h>

#include <climits>

JpegEncoder::JpegEncoder(int quality)
    : quality(quality)
    , handle(tjInitCompress())
{ }

JpegEncoder::~JpegEncoder()
{
    tjFree(buffer);
    if (handle)
        tjDestroy(handle);
}

QByteArray JpegEncoder::encode(const cv::Mat &frame)
{
    // A null handle means tjInitCompress failed, so the message comes from TurboJPEG's global
    // error.
    if (!handle) {
        error = QString::fromLocal8Bit(tjGetErrorStr2(nullptr));
        return QByteArray();
    }
    if (frame.empty() || frame.type() != CV_8UC3) {
        error = QStringLiteral("not an 8-bit colour frame");
        return QByteArray();
    }
    // Room for the largest JPEG of this size, so that TurboJPEG never
    // reallocates and the buffer is made once per size.
    const unsigned long largest = tjBufSize(frame.cols, frame.rows, TJSAMP_420);
    // tjBufSize returns -1 for a size it cannot handle, and tjAlloc takes an int.
    if (largest == static_cast<unsigned long>(-1) || largest > INT_MAX) {
        error = QStringLiteral("a frame of %1x%2 is too large").arg(frame.cols).arg(frame.rows);
        return QByteArray();
    }
    // The buffer only ever grows, so smaller frames reuse it unchanged.
    if (largest > capacity) {
        tjFree(buffer);
        buffer = tjAlloc(static_cast<int>(largest));
        capacity = buffer ? largest : 0;
        if (!buffer) {
            error = QStringLiteral("out of memory");
            return QByteArray();
        }
    }
    // The size goes in as the buffer's room and comes back as the JPEG's length; with
    // TJFLAG_NOREALLOC the output must fit in that room.
    unsigned long size = capacity;
    if (tjCompress2(handle, frame.data, frame.cols, static_cast<int>(frame.step[0]), frame.rows,
                    TJPF_BGR, &buffer, &size, TJSAMP_420, quality,
                    TJFLAG_NOREALLOC | TJFLAG_ACCURATEDCT)
        != 0) {
        error = QString::fromLocal8Bit(tjGetErrorStr2(handle));
        return QByteArray();
    }
    // fromRawData makes no copy, so the bytes belong to the encoder's buffer.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(buffer), static_cast<int>(size));
}

QString JpegEncoder::errorString() const
{
    return error;
}
