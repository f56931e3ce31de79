#include "dsp/util/GlidingDelayLine.h"

#include "dsp/util/Interpolation.h"

#include <algorithm>
#include <cmath>

namespace q570
{

void GlidingDelayLine::prepare (const juce::dsp::ProcessSpec& spec, double maximumSeconds)
{
    sampleRate = spec.sampleRate;
    buffer.resize (static_cast<size_t> (sampleRate * maximumSeconds) + 1);
    targetDelay = std::min (targetDelay, longestDelay());
    currentDelay = std::min (currentDelay, longestDelay());
    clear();
}

void GlidingDelayLine::setDelayMs (float milliseconds) noexcept
{
    const auto longestMs = static_cast<float> (longestDelay() * 1000.0f / sampleRate);
    setTargetSamples (std::clamp (milliseconds, 0.0f, longestMs) * sampleRate / 1000.0);
}

void GlidingDelayLine::setGlideAmount (float amount) noexcept
{
    glideCoefficient = 0.00101f - (amount * 0.0009900001f / 100.0f + 1.0e-5f);
}

void GlidingDelayLine::clear() noexcept
{
    std::fill (buffer.begin(), buffer.end(), 0.0f);
    writeIndex = 0;
}

void GlidingDelayLine::processSample (double& sample) noexcept
{
    constexpr float snapDistance = 1.0e-5f;

    buffer[writeIndex] = static_cast<float> (sample);
    currentDelay = lerp (currentDelay, targetDelay, glideCoefficient);

    if (std::abs (targetDelay - currentDelay) < snapDistance)
        currentDelay = targetDelay;

    const auto whole = static_cast<size_t> (currentDelay);
    sample = lerp (sampleAgo (whole), sampleAgo (whole + 1), currentDelay - static_cast<float> (whole));

    if (++writeIndex == buffer.size())
        writeIndex = 0;
}

float GlidingDelayLine::longestDelay() const noexcept
{
    return buffer.empty() ? 0.0f : static_cast<float> (buffer.size() - 1);
}

float GlidingDelayLine::sampleAgo (size_t numSamples) const noexcept
{
    return buffer[numSamples <= writeIndex ? writeIndex - numSamples : writeIndex + buffer.size() - numSamples];
}

} // namespace q570
