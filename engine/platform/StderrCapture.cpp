/*
 * Points the standard error descriptor at a temporary file, then restores it and splits what was
 * caught into lines.
 */
#include "engine/platform/StderrCapture.h"

#include <unistd.h>

namespace ww {

StderrCapture::StderrCapture() {
    // Text buffered earlier must reach the real standard error before the switch.
    std::fflush(stderr);
    m_file = std::tmpfile();
    m_saved = m_file ? ::dup(STDERR_FILENO) : -1;
    // A missing file leaves `m_saved` at -1, so `fileno` is never given null.
    if (m_saved < 0 || ::dup2(::fileno(m_file), STDERR_FILENO) < 0) {
        if (m_saved >= 0)
            ::close(m_saved);
        if (m_file)
            std::fclose(m_file);
        m_file = nullptr;
        m_saved = -1;
    }
}

StderrCapture::~StderrCapture() {
    finish();
}

std::vector<std::string> StderrCapture::finish() {
    std::vector<std::string> lines;
    // A null file means nothing is being captured, which makes a second call, as from the
    // destructor, harmless.
    if (!m_file)
        return lines;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    std::rewind(m_file);
    std::string line;
    for (int c; (c = std::fgetc(m_file)) != EOF;) {
        if (c != '\n') {
            line += char(c);
        } else if (!line.empty()) {
            lines.push_back(std::move(line));
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    std::fclose(m_file);
    m_file = nullptr;
    return lines;
}

}  // namespace ww
