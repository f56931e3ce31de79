/*
 * Drains JUCE's message queue in rounds, each ending once a marker posted behind the waiting
 * messages has run.
 */
#include "tests/support/application/MessageLoop.h"

#include <juce_events/juce_events.h>

namespace q570::test
{

void deliverMessages()
{
    // Follow-ups nested deeper than four rounds may stay queued.
    constexpr int longestChainOfMessages = 4;

    for (int round = 0; round < longestChainOfMessages; ++round)
    {
        auto reachedEnd = false;
        juce::MessageManager::callAsync ([&] { reachedEnd = true; });

        while (! reachedEnd)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
    }
}

} // namespace q570::test
