#ifndef SNAPWATCHAPI_H
#define SNAPWATCHAPI_H

#include "snapwatch.h"

// How a program binds the library at run time: each export's type and the
// name to look it up by, both taken from its declaration in snapwatch.h, so
// that a renamed export cannot leave a stale name behind.
#define SNAPWATCH_BINDING(role, function) \
    using role##Function = decltype(&function); \
    constexpr char role##Name[] = #function;

namespace SnapwatchApi {

SNAPWATCH_BINDING(Open, wurtihblsyrix123)
SNAPWATCH_BINDING(Poll, fduwhgowhsdjfi)
SNAPWATCH_BINDING(Close, owughbsvowhgnl2)

} // namespace SnapwatchApi

#undef SNAPWATCH_BINDING

#endif // SNAPWATCHAPI_H
