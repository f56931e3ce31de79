#include "dsp/machine/MidSideSplit.h"

#include "dsp/util/MidSide.h"

namespace q570
{

void MidSideSplit::split (juce::AudioBuffer<double>& block) noexcept
{
    if (! splits (block))
        return;

    copyBlock (keptAside, block);
    extractMid (worksOnMid() ? block : keptAside);
    extractSide<float> (worksOnMid() ? keptAside : block);
}

void MidSideSplit::rejoin (juce::AudioBuffer<double>& block) noexcept
{
    if (! splits (block))
        return;

    if (settings.is (Setting::midSideSolo, 1))
        keptAside.clear();

    if (worksOnMid())
        decodeMidSide (block, keptAside, block);
    else
        decodeMidSide (keptAside, block, block);
}

bool MidSideSplit::splits (const juce::AudioBuffer<double>& block) const noexcept
{
    return block.getNumChannels() > 1 && (worksOnMid() || settings.is (Setting::midSideMode, MidSideMode::side));
}

} // namespace q570
