#include "dsp/machine/SaturationStage.h"

namespace q570
{
namespace
{

struct Character
{
    double levelAtFullDrive;
    double cutAtNoDriveDb;
    double furtherCutAtFullDriveDb;

    float levelFor (double drivePercent) const noexcept
    {
        return static_cast<float> (drivePercent * levelAtFullDrive / 100.0);
    }

    double trimFor (double drivePercent) const noexcept
    {
        return dbToGain (-(drivePercent * furtherCutAtFullDriveDb / 100.0 + cutAtNoDriveDb));
    }
};

constexpr Character foldCharacter { 0.1, -0.1, 0.3 };
constexpr Character softCharacter { 0.08, 0.3, 0.7 };

} // namespace

void SaturationStage::settingChanged (Setting setting) noexcept
{
    if (setting == Setting::saturationDrive)
    {
        setSaturationDrive (settings[setting]);
        foldTrim = foldCharacter.trimFor (settings[setting]);
        softTrim = softCharacter.trimFor (settings[setting]);
    }
    else if (setting == Setting::dcCutoff)
        saturators.updateDcCutoff (settings);
}

void SaturationStage::setSaturationDrive (double percent) noexcept
{
    saturators.fold.setLevel (foldCharacter.levelFor (percent));
    saturators.soft.setLevel (softCharacter.levelFor (percent));
}

void SaturationStage::process (juce::AudioBuffer<double>& block) noexcept
{
    const auto folds = settings.is (Setting::saturationCharacter, 0);

    (folds ? saturators.fold : saturators.soft).process (block);
    applyGain (block, folds ? foldTrim : softTrim);
}

} // namespace q570
