#include "dsp/machine/SaturatorPair.h"

namespace q570
{
namespace
{

float chosenDcCutoffHz (const MachineSettings& settings) noexcept
{
    constexpr std::array choices { 3.0f, 5.0f, 10.0f, 15.0f, 20.0f };

    for (size_t choice = 0; choice < choices.size(); ++choice)
        if (settings.is (Setting::dcCutoff, choice))
            return choices[choice];

    return choices.front();
}

} // namespace

SaturatorPair::SaturatorPair (const stk::DSPContext& context) noexcept : soft (context), fold (context)
{
    fold.setCurve (W_318::Curve::sineFold);
}

void SaturatorPair::updateDcCutoff (const MachineSettings& settings) noexcept
{
    const auto cutoffHz = chosenDcCutoffHz (settings);
    soft.setDcCutoff (cutoffHz);
    fold.setDcCutoff (cutoffHz);
}

} // namespace q570
