#pragma once

#include "tools/host/audio/Player.h"
#include "tools/host/window/PluginWindow.h"
#include "tools/host/window/Reporter.h"
#include "tools/host/window/Screen.h"
#include "tools/host/window/Usage.h"

#include <exception>
#include <optional>
#include <queue>

namespace q570::host
{

/** Lets a script work a playing plug-in's window through the standard input, and watch and measure it. */
class Console final : private juce::Timer
{
public:
    Console (HostedPlugin&, Player&, const Screen&, std::ostream& output);

    /** Runs the message loop until the input ends. Throws the Failure of a command that fails. */
    void run();

    static const char* const usage;

private:
    /** A step of a command that takes time. It is called until it returns true. */
    using Step = std::function<bool()>;

    void timerCallback() override;
    void advance();
    void obey (const juce::String& line);

    void open (std::optional<PluginWindow>&, HostedPlugin&);
    void openSecond();
    void measure (double seconds);
    void wait (double seconds);
    void then (std::function<void()>);
    void resize (const juce::String& widthAndHeight);
    void saveScreenshot (juce::Rectangle<int> area, const juce::String& path) const;
    void reportBounds();
    PluginWindow& getWindow();
    Usage readUsage() { return Usage::read (player.getAudioThread()); }

    HostedPlugin& plugin;
    Player& player;
    const Screen& screen;
    Reporter reporter;
    const Usage atStart = readUsage();

    std::optional<HostedPlugin> secondPlugin;
    std::optional<PluginWindow> window, secondWindow;
    juce::Rectangle<int> reportedBounds;
    std::queue<Step> steps;
    std::exception_ptr failure;
};

} // namespace q570::host
