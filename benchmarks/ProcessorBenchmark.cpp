/*
 * Times one stereo processor under a list of named cases and prints a table of cost, followed by
 * the heap that an instance takes at two sample rates. The case list is walked twice, first to
 * register the benchmarks and again to print them, and the case name joins the two passes. Plain
 * peak filters run through the same timing loop as yardsticks, so each case can also be given as a
 * multiple of one. The reporter sits between the passes and gathers nanoseconds a block by
 * benchmark name.
 */
#include "tests/support/application/Track.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <map>

namespace q570::test
{

namespace
{
constexpr int sampleRate = 48000;

struct Case
{
    std::string name;
    Settings settings;
    int blockSize = 512;
    double rmsDb = -18.0;
    bool followsLoudPassage = false;
    int declaredBlockSize = 0; ///< What the host tells the processor to expect, when more than it sends.
};

// A level of minus infinity decibels is a gain of zero, so the noise made at this level is digital
// silence.
constexpr auto silent = -std::numeric_limits<double>::infinity();

// Names must be unique, since the results are looked up by them. A block size that is new here
// also needs a yardstick in `run`, or its case is left out of the table.
std::vector<Case> listCases()
{
    const Settings effects {
        { Param::dlyOn, 1 }, { Param::dlyFeedback, 40 }, { Param::loFiOn, 1 }, { Param::hiss, 50 }
    };

    return { { "defaults, block 512", {} },
             { "defaults, block 32", {}, 32 },
             { "defaults, blocks of 64 after a declared 4096", {}, 64, -18.0, false, 4096 },
             { "DLY, lo-fi and hiss, 456 at 30 ips", machines[3].settings + effects },
             { "THRU", thru },
             { "silence after a loud passage", {}, 512, silent, true },
             { "above the loudest level point", {}, 512, -8.0 },
             { "defaults at 0 dBFS", {}, 512, 0.0 },
             { "456 at 30 ips at 0 dBFS", machines[3].settings, 512, 0.0 },
             { "456 at 15 ips, Input +18", machines[2].settings + Settings { { Param::input, 18 } } } };
}

std::string yardstickName (int blockSize)
{
    return "yardstick, block " + std::to_string (blockSize);
}

/** Each iteration is one block of noise that moves 4 dB either way in about three seconds. */
void timeBlocks (benchmark::State& state, const Case& job, const Processing& process)
{
    // 1 << 17 is 131072 samples, about 2.7 s at 48 kHz. Each block size in use divides it, so
    // `position` returns exactly to 0 and the copy never reads past the end. A size such as 480
    // would break that.
    const auto source = swellingNoise (job.rmsDb, 4.0, 1 << 17, 2);
    Signal block (2, job.blockSize);
    auto position = 0;

    for ([[maybe_unused]] const auto iteration : state)
    {
        // Processing overwrites the block, so it is filled afresh each time. The copy is timed
        // too, for processor and yardstick alike.
        for (int channel = 0; channel < 2; ++channel)
            block.copyFrom (channel, 0, source, channel, position, job.blockSize);

        process (block);
        benchmark::ClobberMemory();
        position = (position + job.blockSize) % source.getNumSamples();
    }
}

void timeProcessor (benchmark::State& state, const Case& job)
{
    // With no declared size the maximum is the block size itself. Blocks of 64 after a declared
    // 4096 are prepared for 4096 and still sent as 64.
    Track track (job.settings, { sampleRate, std::max (job.blockSize, job.declaredBlockSize), 2 });
    const auto process = track.asProcessing();
    // One second of noise goes through before the timing starts, so that the loop does not measure
    // a processor fresh from its preparation. For the silent case it is loud, and the timed blocks
    // then catch whatever is still dying away.
    processInBlocks (swellingNoise (job.followsLoudPassage ? -3.0 : job.rmsDb, 0.0, sampleRate, 2), job.blockSize,
                     process);
    timeBlocks (state, job, process);
}

void timeYardstick (benchmark::State& state, int blockSize)
{
    using Filter = juce::dsp::IIR::Filter<double>;
    const auto peak = juce::dsp::IIR::Coefficients<double>::makePeakFilter (sampleRate, 1000.0, 1.0, 2.0);
    // The two filters share their coefficients, but each keeps the history of its own channel.
    std::array filters { Filter { peak }, Filter { peak } };

    const auto process = [&] (Signal& block)
    {
        for (size_t channel = 0; channel < filters.size(); ++channel)
        {
            auto samples = juce::dsp::AudioBlock<double> (block).getSingleChannelBlock (channel);
            filters[channel].process (juce::dsp::ProcessContextReplacing<double> (samples));
        }
    };

    timeBlocks (state, { {}, {}, blockSize }, process);
}

/** Keeps each benchmark's fastest repetition, which is the one that the rest of the machine disturbed least. */
struct FastestRuns final : benchmark::BenchmarkReporter
{
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
        {
            // With repetitions the library also reports aggregates such as the mean and median,
            // which must not compete for the minimum.
            if (run.run_type == Run::RT_Iteration)
            {
                // `try_emplace` inserts only the first time and otherwise returns the stored
                // value. Runs of 900 and then 850 ns leave 850.
                auto& fastest = nsPerBlock.try_emplace (run.benchmark_name(), run.GetAdjustedCPUTime()).first->second;
                fastest = std::min (fastest, run.GetAdjustedCPUTime());
            }
        }
    }

    std::map<std::string, double> nsPerBlock;
};

void printTimes (const std::map<std::string, double>& nsPerBlock)
{
    std::printf ("%-46s %10s %12s\n", "case", "ns/frame", "yardsticks");

    for (const auto& job : listCases())
    {
        const auto time = nsPerBlock.find (job.name), yardstick = nsPerBlock.find (yardstickName (job.blockSize));

        // A filter on the command line can leave either result out, and the row is then skipped.
        // 51200 ns for a block of 512 against a yardstick of 5120 ns prints as 100.0 ns a frame
        // and 10.0 yardsticks.
        if (time != nsPerBlock.end() && yardstick != nsPerBlock.end())
            std::printf ("%-46s %10.1f %12.1f\n", job.name.c_str(), time->second / job.blockSize,
                         time->second / yardstick->second);
    }
}

void printMemory (double rate)
{
    // glibc counts large allocations that it maps directly in `hblkhd` and not in `uordblks`, so
    // big buffers would be missed without the sum.
    const auto heapInUse = [] { return static_cast<double> (mallinfo2().uordblks + mallinfo2().hblkhd); };

    const auto before = heapInUse();
    const auto track = std::make_unique<Track> (Settings {}, Format { rate });
    std::printf ("memory an instance at %3.0f kHz: %.2f MB\n", rate / 1000.0, (heapInUse() - before) / 1.0e6);
}

void run()
{
    for (const auto& job : listCases())
        benchmark::RegisterBenchmark (job.name.c_str(), timeProcessor, job);

    for (const auto blockSize : { 512, 64, 32 })
        benchmark::RegisterBenchmark (yardstickName (blockSize).c_str(), timeYardstick, blockSize);

    FastestRuns fastest;
    benchmark::RunSpecifiedBenchmarks (&fastest);

    printTimes (fastest.nsPerBlock);
    printMemory (48000.0);
    printMemory (192000.0);
}
} // namespace

} // namespace q570::test

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceLibrary;
    benchmark::Initialize (&argc, argv);

    // `Initialize` has removed the options it knows, so whatever remains is a mistake on the
    // command line.
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    q570::test::run();
}
