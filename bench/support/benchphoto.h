#ifndef BENCHPHOTO_H
#define BENCHPHOTO_H

#include <QImage>

// A 2592 x 1944 picture as the camera gives one: structure everywhere, so that
// decoding it is real work. The seed places its shapes.
QImage cameraLikePhoto(quint32 seed);

#endif // BENCHPHOTO_H
