/*
 * Keeps device settings as plain state and passes them on to SDL only when a display or browser
 * launching has been enabled. A URL is checked, remembered and logged before the browser is tried,
 * so lastOpenedURL holds an accepted address even if the launch fails. Memory use comes from
 * /proc.
 */
#include "engine/platform/Device.h"

#include <unistd.h>
#include <fstream>

#include <SDL_misc.h>
#include <SDL_timer.h>
#include <SDL_video.h>

#include "engine/platform/Log.h"

namespace ww {

void Device::setSleepTimeout(SleepTimeout timeout) {
    m_sleep = timeout;
    if (!m_hasDisplay)
        return;
    if (timeout == SleepTimeout::Never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Device::waitFor(double seconds) const {
    SDL_Delay(Uint32(seconds * 1000.0));
}

long Device::residentMemoryKb() const {
    // statm gives the sizes in pages: the whole program's, then the resident part.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident))
        return 0;
    // Pages to KB: with 4096-byte pages, 500 resident pages give 500 x 4 = 2000.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

static bool isWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view p) {
        if (url.size() <= p.size())
            return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i])
                return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

bool Device::openURL(std::string_view url) {
    if (!isWebAddress(url)) {
        Log::warning("Device: not opening \"{}\": only http and https addresses are opened", url);
        return false;
    }
    // The copy gives SDL the terminating null that a string_view need not have.
    m_lastURL = std::string(url);
    if (!m_launchesBrowser) {
        Log::info("Device: opening {} (no browser is launched in this run)", url);
        return true;
    }
    Log::info("Device: opening {}", url);
    if (SDL_OpenURL(m_lastURL.c_str()) != 0) {
        Log::warning("Device: the browser could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace ww
