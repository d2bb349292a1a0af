#ifndef VIEWSCALER_H
#define VIEWSCALER_H

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <vector>

// Scales blue-green-red frames to the live view's picture, written as
// blue-green-red-alpha pixels (a QImage's RGB32 layout). The frame is halved
// by area while it stays at least twice the picture; what is then at most 1/32
// larger is cropped to its middle, what is close to the picture's size (or
// smaller) is scaled linearly, and anything else is smoothed first, so that the
// finest detail does not turn into moire. The halvings run row by row, each
// fed by the one before and the last one writing the picture itself, so that
// the frame is read once and no halved frame is ever stored whole.
class ViewScaler
{
public:
    // Fills target (8-bit, four channels, the picture's size) from frame
    // (8-bit, three channels, any row stride).
    void scale(const cv::Mat &frame, cv::Mat &target);

private:
    // A row of the frame halved level times, made in slot 0 or 1 of its level.
    const uchar *levelRow(size_t level, int row, int slot);
    // Writes a row of level (1 or more) into out, halved from two rows of the level before.
    void halveInto(size_t level, int row, uchar *out);
    // A row of the last level, for the linear step, which reads each row
    // twice: the last two made are kept.
    const uchar *lastLevelRow(int row);
    void crop(cv::Mat &target, const cv::Point &middle);
    void linear(cv::Mat &target);
    void smoothedLinear(cv::Mat &target);

    cv::Mat source;
    std::vector<cv::Size> levels; // the frame's size, then at 1/2, 1/4, ...
    std::vector<std::array<std::vector<uchar>, 2>> rows; // per level, two rows
    std::array<int, 2> lastRows{{-1, -1}}; // which rows the last level's slots hold
    std::vector<short> blended; // two rows blended, for the horizontal step
    std::vector<int> columnOffsets;
    std::vector<uint32_t> columnWeights;
    cv::Mat lastLevel;
    cv::Mat smoothed;
    cv::Mat scaledBgr;
};

#endif // VIEWSCALER_H
