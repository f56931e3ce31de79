/*
 * Sends sines and pink noise through a whole Track set to each machine and judges what comes out
 * by level, evenness of response and distortion. playSine gives the settled half second on which
 * gainDb and the distortion test measure. The parameterised tests take their machine by index,
 * while the MachineCharacter tests compare fixed pairs. Each render adds steadyTape to the
 * machine's own settings.
 */
#include "tests/support/application/Track.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
constexpr int second = 48000;

class MachineResponse : public testing::TestWithParam<size_t>
{
protected:
    const Machine& machine = machines[GetParam()];
};

/** The second half of a second of sine, by when the voicing has found its level. */
Signal playSine (const Machine& machine, double frequencyHz, double rmsLevelDb)
{
    // The peak of a sine is the square root of 2 times its RMS level: -12 dB asks for 0.251 *
    // 1.414 = 0.355.
    const auto input = sine (frequencyHz, fromDb (rmsLevelDb) * std::sqrt (2.0), second, second, 2);
    return slice (Track (machine.settings + steadyTape).render (input), second / 2);
}

double gainDb (const Machine& machine, double frequencyHz, double rmsLevelDb)
{
    // Dividing by the root of 2 undoes the factor in playSine, so unchanged level gives 0 dB.
    return toDb (amplitudeAt (playSine (machine, frequencyHz, rmsLevelDb), frequencyHz, second) / std::sqrt (2.0))
           - rmsLevelDb;
}
} // namespace

TEST_P (MachineResponse, KeepsTheLevelOfPinkNoiseWithinOneDecibel)
{
    const auto input = pinkNoise (-18.0, second, 5 * second, 2);
    const auto output = Track (machine.settings + steadyTape).render (input);
    // Both signals lose their first second, so the same stretch of noise is compared.
    const auto gain = rmsDb (slice (output, second)) - rmsDb (slice (input, second));

    RecordProperty ("gainDb", std::to_string (gain));
    EXPECT_NEAR (gain, 0.0, 1.0);
}

TEST_P (MachineResponse, StaysCloseToItsMidbandGainAtEveryLevel)
{
    auto lowest = 0.0, highest = 0.0;

    for (const auto level : { -40.0, -24.0, -17.0, -10.0 })
    {
        // The reference is taken anew at each level, so compression shared by the whole band does
        // not count as deviation.
        const auto reference = gainDb (machine, 1000.0, level);

        for (const auto hz : { 40.0, 55.0, 80.0, 160.0, 650.0, 2500.0, 7000.0, 12000.0, 16000.0 })
        {
            const auto deviation = gainDb (machine, hz, level) - reference;
            EXPECT_NEAR (deviation, 0.0, 3.5) << hz << " Hz at " << level << " dBFS";
            lowest = std::min (lowest, deviation);
            highest = std::max (highest, deviation);
        }
    }

    RecordProperty ("rangeDb", std::to_string (lowest) + " to " + std::to_string (highest));
}

INSTANTIATE_TEST_SUITE_P (FourMachines, MachineResponse, testing::Range (size_t { 0 }, machines.size()));

TEST (MachineCharacter, TheHeadBumpLiesLowerAtTheLowerSpeed)
{
    const auto bumpHz = [] (const Machine& machine)
    {
        std::map<double, double> frequencyByGain;

        // Steps of 15 percent give eleven frequencies, from 28 to about 113 Hz.
        for (auto hz = 28.0; hz < 130.0; hz *= 1.15)
            frequencyByGain[gainDb (machine, hz, -24.0)] = hz;

        // The map sorts by gain, so its last entry holds the frequency that came out loudest.
        return frequencyByGain.rbegin()->second;
    };

    EXPECT_LT (bumpHz (machines[0]), bumpHz (machines[1]));
    EXPECT_LT (bumpHz (machines[2]), bumpHz (machines[3]));
}

TEST (MachineCharacter, Formula456DistortsMoreThan900)
{
    const auto distortion = [] (const Machine& machine)
    { return distortionDb (playSine (machine, 1000.0, -12.0), 1000.0, second); };

    EXPECT_GT (distortion (machines[2]), distortion (machines[0]) + 6.0);
    EXPECT_GT (distortion (machines[3]), distortion (machines[1]) + 6.0);
}

} // namespace q570::test
