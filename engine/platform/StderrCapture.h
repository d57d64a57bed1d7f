#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace ww {

/// Catches what outside libraries print straight to the process's standard error while the object lives,
/// so their lines can go into the game's log instead of the player's terminal (the sound libraries print
/// their device probing there). The game's own log must not be written meanwhile: it would be caught too.
/// Where standard error cannot be redirected, nothing is caught and the lines go where they always went.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    /// Ends the capture and returns the non-empty lines printed meanwhile.
    std::vector<std::string> finish();

private:
    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

}  // namespace ww
