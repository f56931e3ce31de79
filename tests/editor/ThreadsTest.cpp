/*
 * Plays two plugin instances from several threads while the test's own thread works the editor of
 * one of them. Each HostThread repeats a job and counts its rounds; startThreadsFor gives a track
 * three: one that renders and automates, one that only automates, and one that saves and restores.
 * The main loop delivers messages, paints, clicks and reopens the window until the threads have
 * all done enough rounds to overlap with it.
 */
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/Pixels.h"
#include "tests/support/application/MessageLoop.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

#include <thread>

namespace q570::test
{

namespace
{
/** One of a host's threads, which does its job over and over. */
class HostThread
{
public:
    explicit HostThread (std::function<void()> job)
        : thread (
            [this, job = std::move (job)] (const std::stop_token& stop)
            {
                for (; ! stop.stop_requested(); rounds.fetch_add (1, std::memory_order_relaxed))
                {
                    job();
                    juce::Thread::sleep (1); // leaves the others their turn at the locks
                }
            })
    {
    }

    int getRounds() const { return rounds.load (std::memory_order_relaxed); }

private:
    std::atomic<int> rounds { 0 };
    // Declared last, so that it starts after rounds is initialised and is stopped and joined
    // before rounds is destroyed. Its lambda holds this, so a HostThread must stay at one address,
    // which std::list with emplace_back ensures.
    std::jthread thread;
};

void moveAnyParameter (PluginProcessor& processor, juce::Random& random)
{
    const auto& parameters = processor.getParameters();
    parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
}

void startThreadsFor (Track& track, std::list<HostThread>& threads)
{
    auto& processor = track.processor;

    // The captured references lead to the caller's track, so they outlive this function; the
    // random generator and the noise belong to the job itself.
    threads.emplace_back (
        [&, random = juce::Random (1), noise = whiteNoise (0.3, 512, 2)]() mutable
        {
            moveAnyParameter (processor, random);
            EXPECT_TRUE (isFinite (track.render (noise)));
        });

    threads.emplace_back ([&, random = juce::Random (2)]() mutable { moveAnyParameter (processor, random); });

    threads.emplace_back (
        [&, earlier = juce::MemoryBlock()]() mutable
        {
            // The first round restores an empty block, and each later one the state saved a round
            // earlier, so that parameters moved in between jump back.
            juce::MemoryBlock now;
            processor.getStateInformation (now);
            processor.setStateInformation (earlier.getData(), static_cast<int> (earlier.getSize()));
            earlier = now;
        });
}
} // namespace

// ThreadSanitizer is the judge of this one.
TEST (Threads, TwoInstancesPlayWhileAutomatedSavedRestoredAndWorkedInTheirWindow)
{
    OpenEditor open (bothSections);
    Track other;
    // Declared after both tracks, so that the threads are joined before the processors they use
    // are destroyed.
    std::list<HostThread> threads;
    startThreadsFor (open.track, threads);
    startThreadsFor (other, threads);

    const auto isBehind = [] (const HostThread& thread) { return thread.getRounds() < 500; };

    // Twelve rounds are the least, which close and reopen the window at rounds 5 and 11; after
    // that the loop goes on until no thread has fewer than 500 jobs done.
    for (int round = 0; round < 12 || std::ranges::any_of (threads, isBehind); ++round)
    {
        deliverMessages();
        open.letTimePass();
        snapshot (*open.editor);

        open.click<TopBar> (round % 2 == 0 ? layout::topBar::abButton : layout::topBar::polarityButton);
        open.click<MainGUI> (layout::mainPanel::linkButton);
        open.processor.getRouter().setControlActive (keys::wow, round % 2 == 0);
        open.processor.getRouter().request (Request::resetTapeMachine);

        if (round % 6 == 5)
        {
            open.close();
            open.open();
        }
    }
}

} // namespace q570::test
