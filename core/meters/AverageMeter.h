#pragma once

#include "dsp/util/LevelWindow.h"

#include <atomic>

namespace q570
{

/** Averages the levels of the last few blocks and keeps the highest average until it is read. In dBFS. */
class AverageMeter
{
public:
    void prepare (int maximumBlockSize);

    /** Audio thread. */
    void updateAverageMeter (float blockLevel) noexcept;

    /** Gives the last answer again if no block has come since. */
    float take() noexcept;

private:
    static constexpr float unreadLevel = -63.0f;

    LevelWindow history;
    std::atomic<float> highest { unreadLevel };
    std::atomic<bool> fresh { false };
    float lastRead = unreadLevel;
};

} // namespace q570
