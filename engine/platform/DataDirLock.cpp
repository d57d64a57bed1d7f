#include "engine/platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/FileSystem.h"

namespace ww {

DataDirLock::DataDirLock(const std::string& dir) {
    const std::string path = FileSystem::join(dir, kFileName);
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        m_why = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    // The lock belongs to this open file, so a second open, even in this process, is refused as well.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK)
        m_state = State::HeldByAnother;
    else
        m_why = "cannot lock " + path + ": " + std::strerror(errno);
    ::close(m_fd);
    m_fd = -1;
}

DataDirLock::~DataDirLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

}  // namespace ww
