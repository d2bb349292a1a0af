#ifndef JPEGENCODER_H
#define JPEGENCODER_H

#include <QByteArray>
#include <QString>

#include <opencv2/core.hpp>

// Encodes camera frames as baseline JPEG (4:2:0 chroma, the accurate DCT)
// through TurboJPEG, straight from the frame's blue-green-red rows: no
// converted copy of the frame is made. One encoder serves one thread; it
// keeps its output buffer from frame to frame.
class JpegEncoder
{
public:
    explicit JpegEncoder(int quality);
    ~JpegEncoder();

    JpegEncoder(const JpegEncoder &) = delete;
    JpegEncoder &operator=(const JpegEncoder &) = delete;

    // The frame (8-bit, 3 channels, any row stride) as a JPEG file's bytes,
    // which stay valid until the next encode; null when it could not be
    // encoded, with the reason in errorString().
    QByteArray encode(const cv::Mat &frame);
    QString errorString() const;

private:
    const int quality;
    void *handle;
    unsigned char *buffer = nullptr;
    unsigned long capacity = 0;
    QString error;
};

#endif // JPEGENCODER_H
