/*
 * Obeys text commands from the standard input while the message loop keeps the plug-in's window
 * alive. A timer drives it: each tick runs the queued steps, and once the queue is empty it reads
 * at most one line, which obey turns into immediate actions or further steps. Each command queues
 * "done" as its last step, so a script can wait for that line. An exception in a tick is kept,
 * ends the loop and is thrown again from run. Steps, commands and window calls share the message
 * thread, so none of them may block for long.
 */
#include "tools/host/window/Console.h"

#include "tools/host/Failure.h"
#include "tools/host/audio/DisplayedText.h"
#include "tools/host/audio/Files.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace q570::host
{

const char* const Console::usage = R"(commands for --console, one to a line; each ends its answer with the line "done":
  set NAME=TEXT      set a parameter, as automation does
  get NAME           prints "value NAME=TEXT"
  play, stop         run the transport and the signal, or stop both
  wait SECONDS
  resize W H         ask the editor for a size
  screenshot FILE    save the editor, and whatever covers it, as a PNG file
  screen FILE        save the whole screen
  close, open        open prints "opened in N ms, adding N MB" once the editor is drawn; it is done first, unasked
  second             load a second instance, print the same for its window, and drop it
  measure SECONDS    prints "window N %, audio N %, others N %, added N MB": the shares of one core taken by the
                     message thread, the audio thread and the rest (among them JUCE's two timer threads, which cost
                     something even with an empty editor), and the memory gained since before the first opening

printed as they happen:
  bounds X Y W H     the editor's place on the screen
  begin NAME, change NAME=TEXT, end NAME
                     the plug-in's gestures and edits

example: printf 'wait 2\nscreenshot window.png\n' | scripts/with-display q570_host --console
)";

namespace
{
// Rare enough not to show in the share of an idle window; an opening is watched more closely.
constexpr int idleIntervalMs = 40;
constexpr int openingIntervalMs = 2;

#if JUCE_WINDOWS

/** A file is always ready, and so is a pipe whose writer has gone: reading then finds the end. */
bool isInputWaiting()
{
    DWORD available = 0;
    return ! PeekNamedPipe (GetStdHandle (STD_INPUT_HANDLE), nullptr, 0, nullptr, &available, nullptr) || available > 0;
}

bool readCharacter (char& character)
{
    DWORD count = 0;
    // At the end of a file ReadFile succeeds with a count of 0, so the count has to be checked as
    // well.
    return ReadFile (GetStdHandle (STD_INPUT_HANDLE), &character, 1, &count, nullptr) && count == 1;
}

#else

bool isInputWaiting()
{
    pollfd input { STDIN_FILENO, POLLIN, 0 };
    // The zero timeout makes this a mere look. A closed pipe also counts as ready, and the read
    // that follows finds the end.
    return poll (&input, 1, 0) > 0;
}

bool readCharacter (char& character)
{
    // End of input (0) and an error (-1) both count as no more characters.
    return read (STDIN_FILENO, &character, 1) == 1;
}

#endif

/** Gives nothing at the end of the input. Reads no further than the line, so that `isInputWaiting` sees the rest. */
std::optional<juce::String> readLine()
{
    std::string line;

    // The newline is consumed but not returned, so an empty line gives an empty string, which
    // differs from the end of the input.
    for (char character = 0; readCharacter (character); line += character)
        if (character == '\n')
            return line;

    // A last line without a newline still counts; the call after it reports the end.
    return line.empty() ? std::nullopt : std::optional<juce::String> { line };
}

double toPositiveNumber (const juce::String& text)
{
    // Signs and exponents are refused. Empty text passes the character test but counts as 0, so a
    // missing argument fails here too.
    if (! text.containsOnly (".0123456789") || text.getDoubleValue() <= 0.0)
        throw Failure { "Expected a number above 0, not " + text.quoted() };

    return text.getDoubleValue();
}

/** Until the plug-in has drawn, its window shows the host's plain background, or the desktop's. */
bool showsDetail (const juce::Image& row)
{
    // One pixel that differs from the first is enough. A null or single-pixel image counts as
    // showing nothing.
    for (int x = 1; x < row.getWidth(); ++x)
        if (row.getPixelAt (x, 0) != row.getPixelAt (0, 0))
            return true;

    return false;
}
} // namespace

Console::Console (HostedPlugin& pluginToWork, Player& itsPlayer, const Screen& itsScreen, std::ostream& output)
    : plugin (pluginToWork),
      player (itsPlayer),
      screen (itsScreen),
      reporter (plugin.getInstance(), output)
{
}

void Console::run()
{
    // Creates the window at once, but the steps that wait for its drawing run only when the loop
    // below starts the timer ticking. A failure here goes straight to the caller, as no timer
    // callback is involved yet.
    obey ("open");
    juce::MessageManager::getInstance()->runDispatchLoop();

    // Thrown here, outside JUCE's callbacks, so that it reaches the caller.
    if (failure)
        std::rethrow_exception (failure);
}

void Console::timerCallback()
{
    // JUCE's message loop would swallow an exception.
    try
    {
        advance();
    }
    catch (const std::exception&)
    {
        failure = std::current_exception();
        // The step that threw is still at the front of the queue, and another tick would run it
        // again.
        stopTimer();
        juce::MessageManager::getInstance()->stopDispatchLoop();
    }
}

void Console::advance()
{
    // A finished step is popped and the next runs in the same tick; one that returns false stays
    // in front and is tried again at the next tick.
    for (; ! steps.empty(); steps.pop())
        if (! steps.front()())
            return;

    // Checked on idle ticks too, so a window that moves or resizes between commands is reported.
    reportBounds();

    // Reading without input would block the message thread, and with it the editor's drawing.
    if (! isInputWaiting())
        return;

    if (const auto line = readLine())
        obey (*line);
    else
        juce::MessageManager::getInstance()->stopDispatchLoop();
}

void Console::obey (const juce::String& line)
{
    // Without a space the whole line is the command and the argument is empty. "set Tape SW=THRU"
    // gives "set" and "Tape SW=THRU".
    const auto command = line.upToFirstOccurrenceOf (" ", false, false);
    const auto argument = line.substring (command.length()).trim();

    if (command == "set")
        plugin.set (argument);
    else if (command == "get")
        reporter.print ("value " + assignmentOf (plugin.getParameter (argument)));
    else if (command == "play" || command == "stop")
        plugin.getTransport().setPlaying (command == "play");
    else if (command == "wait")
        wait (toPositiveNumber (argument));
    else if (command == "resize")
        resize (argument);
    else if (command == "screenshot")
        saveScreenshot (screen.getAreaOf (getWindow()), argument);
    else if (command == "screen")
        saveScreenshot (screen.getArea(), argument);
    else if (command == "close")
        window.reset();
    else if (command == "open")
        open (window, plugin);
    else if (command == "second")
        openSecond();
    else if (command == "measure")
        measure (toPositiveNumber (argument));
    else
        throw Failure { "There is no command " + command.quoted() + " (--help lists them)" };

    // Queued behind the steps the command added, so "done" waits for them, and a changed place is
    // printed before it. Restarting the timer brings it back from the faster rate used for an
    // opening. A command that throws never gets here.
    then (
        [this]
        {
            reportBounds();
            reporter.print ("done");
            startTimer (idleIntervalMs);
        });
}

void Console::open (std::optional<PluginWindow>& windowToOpen, HostedPlugin& itsPlugin)
{
    constexpr double patienceSeconds = 120.0;
    constexpr double settlingSeconds = 0.25; // a window manager may yet move a new window

    if (windowToOpen)
        throw Failure { "The window is open already" };

    // Beside the first window, whose picture would otherwise pass for this one's.
    const auto* neighbour = window ? &*window : nullptr;
    // Taken before the window is created, so that the reported time and memory include its
    // construction.
    const auto before = readUsage();

    windowToOpen.emplace (itsPlugin.getInstance(), neighbour);
    startTimer (openingIntervalMs);

    // Refers to the window inside the optional, which stays in place until it is reset; that
    // happens only in later steps or commands.
    steps.emplace (
        [=, this, &opening = *windowToOpen]
        {
            const auto area = screen.getAreaOf (opening);
            // Read before the capture below, so the capture that finds the editor drawn adds
            // nothing to the reported time.
            const auto spent = readUsage() - before;

            if (spent.seconds > patienceSeconds)
                throw Failure { "The editor draws nothing" };

            // Looks at a one-pixel strip through the middle, half as wide as the window: 400 by 1
            // for one of 800 by 600. That keeps the window's edges from passing for drawn content.
            if (! showsDetail (screen.capture (area.withSizeKeepingCentre (area.getWidth() / 2, 1))))
                return false;

            reporter.print (juce::String::formatted ("opened in %.0f ms, adding %.0f MB", 1000.0 * spent.seconds,
                                                     spent.residentMegabytes));
            return true;
        });

    // Queued after the drawing step, so the window gets its time to settle before the command is
    // done.
    wait (settlingSeconds);
}

void Console::openSecond()
{
    stopTimer(); // preparing runs the message loop, which must not start on the next command
    secondPlugin.emplace (plugin.getBundle());
    // Uses the defaults of Setup, not the first plug-in's rate, block size or precision.
    secondPlugin->prepare ({});

    // Also starts the timer again, which the steps need after the stop above.
    open (secondWindow, *secondPlugin);
    then (
        [this]
        {
            // The window goes first, since it was built on the second plug-in's instance.
            secondWindow.reset();
            secondPlugin.reset();
        });
}

void Console::measure (double seconds)
{
    wait (seconds);

    // before is read as this step is created, ahead of the wait; now is read when the wait is
    // over.
    then (
        [this, before = readUsage()]
        {
            const auto now = readUsage();
            const auto spent = now - before;
            // Divides by the time that really passed, which may exceed the request: 0.05 s of work
            // in 2 s gives 2.5 %.
            const auto toPercent = 100.0 / spent.seconds;

            // Memory is counted from atStart, so it includes the first opening, while the shares
            // cover just this measurement.
            reporter.print (
                juce::String::formatted ("window %.1f %%, audio %.1f %%, others %.1f %%, added %.0f MB",
                                         toPercent * spent.messageThreadSeconds, toPercent * spent.audioThreadSeconds,
                                         toPercent * spent.otherThreadsSeconds, (now - atStart).residentMegabytes));
        });
}

void Console::wait (double seconds)
{
    steps.emplace (
        [seconds, end = std::optional<double> {}]() mutable
        {
            const auto now = juce::Time::getMillisecondCounterHiRes() / 1000.0;
            // Fixed at the step's first call, not when it is queued, so the time spent on earlier
            // steps does not shorten the wait.
            end = end.value_or (now + seconds);
            return now >= *end;
        });
}

void Console::then (std::function<void()> action)
{
    // Returning true at once makes the action run a single time, in its place among the steps.
    steps.emplace (
        [action = std::move (action)]
        {
            action();
            return true;
        });
}

void Console::resize (const juce::String& widthAndHeight)
{
    const auto words = juce::StringArray::fromTokens (widthAndHeight, false);
    // A missing height reads as empty text, which toPositiveNumber refuses. Fractions are rounded
    // to whole pixels.
    getWindow().getContentComponent()->setSize (juce::roundToInt (toPositiveNumber (words[0])),
                                                juce::roundToInt (toPositiveNumber (words[1])));
}

void Console::saveScreenshot (juce::Rectangle<int> area, const juce::String& path) const
{
    const auto image = screen.capture (area);

    if (image.isNull())
        throw Failure { "The window is off the screen" };

    // The image is encoded in memory first, so writeWholeFile receives the complete PNG. A
    // relative path starts at the working directory.
    juce::MemoryOutputStream png;
    juce::PNGImageFormat {}.writeImageToStream (image, png);
    writeWholeFile (juce::File::getCurrentWorkingDirectory().getChildFile (path), png.getMemoryBlock());
}

void Console::reportBounds()
{
    // A closed window stands as an empty rectangle, so one reopened at the same place is reported
    // again.
    const auto bounds = window ? screen.getAreaOf (*window) : juce::Rectangle<int> {};

    // exchange stores the new bounds and returns the old ones, so a line is printed only for a
    // change.
    if (std::exchange (reportedBounds, bounds) != bounds && window)
        reporter.print ("bounds " + bounds.toString());
}

PluginWindow& Console::getWindow()
{
    // Makes resize and screenshot fail with a message while no window is open.
    if (! window)
        throw Failure { "The window is closed" };

    return *window;
}

} // namespace q570::host
