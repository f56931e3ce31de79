#include "tests/support/signals/Signals.h"
#include "tools/host/audio/HostedPlugin.h"
#include "tools/host/command_line/Options.h"
#include "tools/host/window/PluginWindow.h"

#include <gtest/gtest.h>

#include <thread>

namespace q570::test
{

// This host, as many on Linux do, gives all of its plug-in windows one run loop. Once a window has been open, the
// plug-in's timers and repaints run only as that loop serves them.
TEST (Bundle, KeepsItsTimersRunningWhenAnotherInstanceWithAWindowGoes)
{
    auto leaving = std::make_unique<host::HostedPlugin> (host::getBuiltBundle());
    host::HostedPlugin staying (host::getBuiltBundle());
    auto leavingWindow = std::make_unique<host::PluginWindow> (leaving->getInstance());
    const host::PluginWindow stayingWindow (staying.getInstance(), leavingWindow.get());

    leavingWindow.reset();
    leaving.reset();

    // The latency that a change reported on the audio thread calls for is announced by the plug-in's timer.
    staying.prepare ({ .isOffline = false });
    auto block = constant (0.0, 512, 2);
    const auto processOnAnAudioThread = [&] { std::thread ([&] { staying.process (block); }).join(); };

    processOnAnAudioThread();
    staying.set ("Modulation SW=OFF");
    processOnAnAudioThread();

    EXPECT_TRUE (host::runMessageLoopUntil ([&] { return staying.getInstance().getLatencySamples() == 0; }));
}

} // namespace q570::test
