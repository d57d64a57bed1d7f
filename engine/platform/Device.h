#pragma once

#include <string>
#include <string_view>

namespace ww {

/// Services of the device the game runs on: screen sleep, quitting, opening addresses in the browser and
/// the busy indicator. Headless runs keep the same state without touching a display.
class Device {
public:
    /// Screen sleep: `never` keeps the display awake while the game runs.
    enum class SleepTimeout { System, Never };
    void setSleepTimeout(SleepTimeout timeout);
    SleepTimeout sleepTimeout() const { return m_sleep; }

    /// Asks the main loop to end after the current frame.
    void quit() { m_quit = true; }
    bool quitRequested() const { return m_quit; }

    /// Opens `url` in the platform browser. Only http and https addresses are opened; anything else (and an
    /// empty address) is refused with a warning. Every address is logged; the browser itself is launched
    /// only while `setLaunchesBrowser(true)` is in force. Returns whether the address was accepted (and, when
    /// the browser is launched, whether it took it).
    bool openURL(std::string_view url);
    /// The last address handed to the browser (for tests and the headless log).
    const std::string& lastOpenedURL() const { return m_lastURL; }

    /// The spinning busy indicator drawn over everything while shown.
    void startBusyIndicator() { m_busy = true; }
    void stopBusyIndicator() { m_busy = false; }
    bool busyIndicatorShown() const { return m_busy; }

    /// Blocks the calling thread for `seconds` of real time, counted in whole milliseconds (rounded down);
    /// a headless loop on the real clock waits out the rest of its frame with it. [Limit: seconds >= 0]
    void waitFor(double seconds) const;

    /// The game's resident memory right now, in KB (Linux and Android read it from /proc), or 0 where the
    /// system does not say.
    long residentMemoryKb() const;

    /// Whether a real display is in use (screen-saver calls only go to SDL then).
    void setHasDisplay(bool hasDisplay) { m_hasDisplay = hasDisplay; }
    /// Whether `openURL` launches the platform browser. Off by default, so tests, headless runs and
    /// scripted runs only log the address; the game turns it on for a player at a display.
    void setLaunchesBrowser(bool launches) { m_launchesBrowser = launches; }
    bool launchesBrowser() const { return m_launchesBrowser; }

private:
    SleepTimeout m_sleep = SleepTimeout::System;
    bool m_quit = false;
    bool m_busy = false;
    bool m_hasDisplay = false;
    bool m_launchesBrowser = false;
    std::string m_lastURL;
};

}  // namespace ww
