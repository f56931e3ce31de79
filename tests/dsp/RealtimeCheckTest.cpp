/*
 * Plants an allocation, a release, a lock and a file opening to prove that isRealtimeSafe names
 * each, and that a plain gain change passes.
 */
#include "tests/support/realtime/RealtimeCheck.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace q570::test
{

TEST (RealtimeCheck, CatchesPlantedOffences)
{
    juce::AudioBuffer<double> buffer;

    EXPECT_TRUE (isRealtimeSafe ([&] { buffer.applyGain (0.5); }));
    EXPECT_STREQ (isRealtimeSafe ([&] { buffer.setSize (2, 512); }).message(), "it allocates");
    // Needs the memory that setSize took above, or there would be nothing to free.
    EXPECT_STREQ (isRealtimeSafe ([&] { buffer = {}; }).message(), "it frees");

#if ! Q570_SANITIZED
    const juce::CriticalSection mutex;
    const juce::File file ("/dev/null");

    EXPECT_STREQ (isRealtimeSafe ([&] { const juce::ScopedLock lock (mutex); }).message(), "it takes a mutex");
    EXPECT_STREQ (isRealtimeSafe ([&] { const juce::FileInputStream stream (file); }).message(), "it opens a file");
#endif
}

} // namespace q570::test
