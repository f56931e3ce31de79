#pragma once

#include <atomic>

namespace q570
{

/** Jumps up to each louder block, and after a quieter one falls to the floor in a second. In dBFS. */
class FallingMeter
{
public:
    static constexpr int stepIntervalMs = 50;

    void reset() noexcept;

    /** Audio thread. */
    void updatePeakMeter (float blockLevel) noexcept;

    /** To be called every `stepIntervalMs`. */
    void fall() noexcept;

    float getLevel() const noexcept { return level.load (std::memory_order_relaxed); }

private:
    std::atomic<float> level { 0.0f }, fallPerStep { 0.0f };
};

} // namespace q570
