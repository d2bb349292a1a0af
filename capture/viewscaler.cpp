#include "viewscaler.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// A picture at most 1/cropFraction larger than the size shown is cropped to it, not scaled.
constexpr int cropFraction = 32;
// The linear step's weights, in fixed point: 7 bits keep a blend of two rows
// within signed 16 bits, 14 more a blend of two columns of those within 32.
constexpr int rowWeightBits = 7;
constexpr int columnWeightBits = 14;
constexpr int weightBits = rowWeightBits + columnWeightBits;

// One channel of a pixel halved from 2x2, rounded as area averaging rounds it.
inline uchar quadMean(const uchar *top, const uchar *bottom, int channel)
{
    return uchar((top[channel] + top[channel + 3] + bottom[channel] + bottom[channel + 3] + 2)
                 >> 2);
}

#if defined(__x86_64__) || defined(__i386__)
#define CAMDESK_SSSE3 1

// The byte shuffle pairs the same channel of two pixels side by side, for
// which one instruction then gives sums; every compiler's x86 target has it,
// but not every x86 processor, so it is chosen at run time.
const bool hasSsse3 = __builtin_cpu_supports("ssse3");

// For each channel of pixels 0 and 2 the sum with pixels 1 and 3.
__attribute__((target("ssse3"))) inline __m128i pairSums(const uchar *pixels, __m128i pairs,
                                                         __m128i ones)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels));
    return _mm_maddubs_epi16(_mm_shuffle_epi8(bytes, pairs), ones);
}

// Four pixels halved from 8 of two rows, as blue-green-red-zero.
__attribute__((target("ssse3"))) inline __m128i halve4(const uchar *top, const uchar *bottom)
{
    const __m128i pairs
        = _mm_setr_epi8(0, 3, 1, 4, 2, 5, -128, -128, 6, 9, 7, 10, 8, 11, -128, -128);
    const __m128i ones = _mm_set1_epi8(1);
    const __m128i two = _mm_set1_epi16(2);
    const __m128i first = _mm_add_epi16(pairSums(top, pairs, ones), pairSums(bottom, pairs, ones));
    const __m128i second
        = _mm_add_epi16(pairSums(top + 12, pairs, ones), pairSums(bottom + 12, pairs, ones));
    return _mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(first, two), 2),
                            _mm_srli_epi16(_mm_add_epi16(second, two), 2));
}

// The vector loops stop 6 pixels short, so that the last 16-byte loads and
// stores stay within their rows; the scalar loops after them do the rest.
__attribute__((target("ssse3"))) int halveRowSsse3(const uchar *top, const uchar *bottom,
                                                   uchar *out, int pixels)
{
    const __m128i packed
        = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128);
    int x = 0;
    for (; x + 6 <= pixels; x += 4) {
        const __m128i halved = _mm_shuffle_epi8(halve4(top + 6 * x, bottom + 6 * x), packed);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 3 * x), halved);
    }
    return x;
}

__attribute__((target("ssse3"))) int halveRowToBgraSsse3(const uchar *top, const uchar *bottom,
                                                         uchar *out, int pixels)
{
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    int x = 0;
    for (; x + 6 <= pixels; x += 4) {
        const __m128i halved = _mm_or_si128(halve4(top + 6 * x, bottom + 6 * x), opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 4 * x), halved);
    }
    return x;
}
#endif

// Halves two rows of blue-green-red pixels into one of pixels pixels, of
// three channels or, with an opaque alpha, four.
template<int Channels>
void halveRowInto(const uchar *top, const uchar *bottom, uchar *out, int pixels)
{
    static_assert(Channels == 3 || Channels == 4, "blue-green-red, with or without alpha");
    int x = 0;
#ifdef CAMDESK_SSSE3
    if (hasSsse3) {
        if constexpr (Channels == 3)
            x = halveRowSsse3(top, bottom, out, pixels);
        else
            x = halveRowToBgraSsse3(top, bottom, out, pixels);
    }
#endif
    for (; x < pixels; ++x) {
        for (int c = 0; c < 3; ++c)
            out[Channels * x + c] = quadMean(top + 6 * x, bottom + 6 * x, c);
        if constexpr (Channels == 4)
            out[Channels * x + 3] = 255;
    }
}

void halveRow(const uchar *top, const uchar *bottom, uchar *out, int pixels)
{
    halveRowInto<3>(top, bottom, out, pixels);
}

void halveRowToBgra(const uchar *top, const uchar *bottom, uchar *out, int pixels)
{
    halveRowInto<4>(top, bottom, out, pixels);
}

// first * (1 - weight) + second * weight, byte by byte, weight in rowWeightBits.
void blendRows(const uchar *first, const uchar *second, int weight, short *out, int count)
{
    const ushort firstWeight = ushort((1 << rowWeightBits) - weight);
    int i = 0;
#if CV_SIMD128
    const cv::v_uint16x8 w0 = cv::v_setall_u16(firstWeight);
    const cv::v_uint16x8 w1 = cv::v_setall_u16(ushort(weight));
    for (; i + 16 <= count; i += 16) {
        cv::v_uint16x8 a0, a1, b0, b1;
        cv::v_expand(cv::v_load(first + i), a0, a1);
        cv::v_expand(cv::v_load(second + i), b0, b1);
        cv::v_store(out + i,
                    cv::v_reinterpret_as_s16(cv::v_mul_wrap(a0, w0) + cv::v_mul_wrap(b0, w1)));
        cv::v_store(out + i + 8,
                    cv::v_reinterpret_as_s16(cv::v_mul_wrap(a1, w0) + cv::v_mul_wrap(b1, w1)));
    }
#endif
    for (; i < count; ++i)
        out[i] = short(first[i] * firstWeight + second[i] * weight);
}

// One blended row's pixels, two taps each, to blue-green-red-alpha: each
// column's taps start at offsets[x] and weigh weights[x] (the first in the low
// half, the second in the high), in columnWeightBits.
void blendColumns(const short *row, const int *offsets, const uint32_t *weights, uchar *out,
                  int pixels);

#ifdef CAMDESK_SSSE3
// Blue, green, red and zero of one column, from its two taps.
__attribute__((target("ssse3"))) inline __m128i blendColumn(const short *taps, uint32_t weights)
{
    // Each channel's two taps side by side, the fourth lane empty.
    const __m128i pairs
        = _mm_setr_epi8(0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -128, -128, -128, -128);
    const __m128i pixel = _mm_loadu_si128(reinterpret_cast<const __m128i *>(taps));
    const __m128i sums
        = _mm_madd_epi16(_mm_shuffle_epi8(pixel, pairs), _mm_set1_epi32(int(weights)));
    return _mm_srai_epi32(_mm_add_epi32(sums, _mm_set1_epi32(1 << (weightBits - 1))), weightBits);
}

__attribute__((target("ssse3"))) int blendColumnsSsse3(const short *row, const int *offsets,
                                                       const uint32_t *weights, uchar *out,
                                                       int pixels)
{
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    int x = 0;
    for (; x + 4 <= pixels; x += 4) {
        const __m128i first = _mm_packs_epi32(blendColumn(row + offsets[x], weights[x]),
                                              blendColumn(row + offsets[x + 1], weights[x + 1]));
        const __m128i second = _mm_packs_epi32(blendColumn(row + offsets[x + 2], weights[x + 2]),
                                               blendColumn(row + offsets[x + 3], weights[x + 3]));
        const __m128i bytes = _mm_or_si128(_mm_packus_epi16(first, second), opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 4 * x), bytes);
    }
    return x;
}
#endif

void blendColumns(const short *row, const int *offsets, const uint32_t *weights, uchar *out,
                  int pixels)
{
    int x = 0;
#ifdef CAMDESK_SSSE3
    if (hasSsse3)
        x = blendColumnsSsse3(row, offsets, weights, out, pixels);
#endif
    for (; x < pixels; ++x) {
        const short *pixel = row + offsets[x];
        const int first = int(weights[x] & 0xffff);
        const int second = int(weights[x] >> 16);
        for (int c = 0; c < 3; ++c)
            out[4 * x + c] = uchar(
                (pixel[c] * first + pixel[c + 3] * second + (1 << (weightBits - 1))) >> weightBits);
        out[4 * x + 3] = 255;
    }
}

// Where an output pixel of a linear step falls between two source pixels, as
// OpenCV's linear resize places it: the first of them, and the weight of the
// second; at the edges the nearest pixel alone.
std::pair<int, int> linearTap(int index, double scale, int sourceSize, int bits)
{
    const int one = 1 << bits;
    const double position = (index + 0.5) * scale - 0.5;
    int first = int(std::floor(position));
    int weight = int(std::lround((position - first) * one));
    if (weight == one) {
        ++first;
        weight = 0;
    }
    if (first < 0) {
        first = 0;
        weight = 0;
    }
    if (first >= sourceSize - 1) {
        first = sourceSize - 1;
        weight = 0;
    }
    return {first, weight};
}

} // namespace

void ViewScaler::scale(const cv::Mat &frame, cv::Mat &target)
{
    CV_Assert(frame.type() == CV_8UC3 && target.type() == CV_8UC4);
    const cv::Size size = target.size();
    source = frame;
    // Area averaging at a fractional factor costs many times a copy of a
    // large frame, at exactly 2:1 hardly more than one. So the frame is
    // halved while it stays at least twice the target; an odd last row or
    // column is left out.
    levels.assign(1, frame.size());
    while (levels.back().width >= 2 * size.width && levels.back().height >= 2 * size.height)
        levels.emplace_back(levels.back().width / 2, levels.back().height / 2);
    rows.resize(levels.size());
    for (size_t level = 1; level < levels.size(); ++level) {
        for (std::vector<uchar> &row : rows[level])
            row.resize(size_t(levels[level].width) * 3);
    }
    lastRows = {{-1, -1}};

    const cv::Size last = levels.back();
    // A few per cent larger than the size shown, a last step would change
    // nothing an eye sees: the middle of the picture is shown as it is, less
    // a few pixels at its edges.
    if (last.width >= size.width && last.height >= size.height
        && last.width * cropFraction <= size.width * (cropFraction + 1)
        && last.height * cropFraction <= size.height * (cropFraction + 1)) {
        crop(target, cv::Point((last.width - size.width) / 2, (last.height - size.height) / 2));
    } else if (last.width < size.width * 5 / 4) {
        // Close to 1:1, and when enlarging, the picture stays sharp without smoothing.
        linear(target);
    } else {
        smoothedLinear(target);
    }
    source.release();
}

const uchar *ViewScaler::levelRow(size_t level, int row, int slot)
{
    if (level == 0)
        return source.ptr(row);
    uchar *out = rows[level][size_t(slot)].data();
    halveInto(level, row, out);
    return out;
}

void ViewScaler::halveInto(size_t level, int row, uchar *out)
{
    halveRow(levelRow(level - 1, 2 * row, 0), levelRow(level - 1, 2 * row + 1, 1), out,
             levels[level].width);
}

const uchar *ViewScaler::lastLevelRow(int row)
{
    const size_t level = levels.size() - 1;
    if (level == 0)
        return source.ptr(row);
    for (size_t slot = 0; slot < 2; ++slot) {
        if (lastRows[slot] == row)
            return rows[level][slot].data();
    }
    // Rows are asked for in order: the slot of the older one is free.
    const size_t slot = lastRows[0] < lastRows[1] ? 0 : 1;
    lastRows[slot] = row;
    uchar *out = rows[level][slot].data();
    halveInto(level, row, out);
    return out;
}

void ViewScaler::crop(cv::Mat &target, const cv::Point &middle)
{
    const size_t level = levels.size() - 1;
    if (level == 0) {
        cv::cvtColor(source(cv::Rect(middle, target.size())), target, cv::COLOR_BGR2BGRA);
        return;
    }
    // The last halving writes the picture, and only the part of it shown.
    for (int y = 0; y < target.rows; ++y) {
        const int row = 2 * (y + middle.y);
        const uchar *top = levelRow(level - 1, row, 0);
        const uchar *bottom = levelRow(level - 1, row + 1, 1);
        halveRowToBgra(top + 6 * middle.x, bottom + 6 * middle.x, target.ptr(y), target.cols);
    }
}

void ViewScaler::linear(cv::Mat &target)
{
    const cv::Size last = levels.back();
    const int width = target.cols;
    const double columnScale = double(last.width) / width;
    columnOffsets.resize(size_t(width));
    columnWeights.resize(size_t(width));
    for (int x = 0; x < width; ++x) {
        const std::pair<int, int> tap = linearTap(x, columnScale, last.width, columnWeightBits);
        columnOffsets[size_t(x)] = 3 * tap.first;
        columnWeights[size_t(x)]
            = uint32_t((1 << columnWeightBits) - tap.second) | uint32_t(tap.second) << 16;
    }
    // The last column's taps read a pixel beyond the row, with no weight, and
    // its vector loads two more: the row is padded.
    const int rowBytes = 3 * last.width;
    blended.assign(size_t(rowBytes) + 8, 0);

    const double rowScale = double(last.height) / target.rows;
    for (int y = 0; y < target.rows; ++y) {
        const std::pair<int, int> tap = linearTap(y, rowScale, last.height, rowWeightBits);
        const uchar *first = lastLevelRow(tap.first);
        const uchar *second = tap.second > 0 ? lastLevelRow(tap.first + 1) : first;
        blendRows(first, second, tap.second, blended.data(), rowBytes);
        blendColumns(blended.data(), columnOffsets.data(), columnWeights.data(), target.ptr(y),
                     width);
    }
}

void ViewScaler::smoothedLinear(cv::Mat &target)
{
    const size_t level = levels.size() - 1;
    if (level == 0) {
        lastLevel = source;
    } else {
        // The last halving writes its rows straight into the level kept whole.
        lastLevel.create(levels.back(), CV_8UC3);
        for (int y = 0; y < lastLevel.rows; ++y)
            halveInto(level, y, lastLevel.ptr(y));
    }
    // Shrunk by more than a little, a linear step would sample the finest
    // detail into moire; a 3x3 Gaussian first takes out what it cannot show.
    // (Area averaging at this factor costs several times more.)
    cv::GaussianBlur(lastLevel, smoothed, cv::Size(3, 3), 0.0);
    cv::resize(smoothed, scaledBgr, target.size(), 0.0, 0.0, cv::INTER_LINEAR);
    cv::cvtColor(scaledBgr, target, cv::COLOR_BGR2BGRA);
    if (level == 0)
        lastLevel.release();
}
