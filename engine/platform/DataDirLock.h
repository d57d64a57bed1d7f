#pragma once

#include <string>

namespace ww {

/// An exclusive hold on a data directory for as long as the object lives, so two games started on the
/// same saves never write them at the same time. It is an advisory lock on the file "wildwood.lock" in
/// the directory; the system drops it when the process ends, however it ends, so no stale lock survives a
/// crash.
class DataDirLock {
public:
    enum class State {
        Held,           ///< this process holds the directory
        HeldByAnother,  ///< another game holds it
        Unavailable     ///< no lock could be taken (a directory that cannot be written); `why` says why
    };

    /// Tries to take the lock on `dir` at once; never waits.
    explicit DataDirLock(const std::string& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State state() const { return m_state; }
    /// The system's reason when the state is Unavailable.
    const std::string& why() const { return m_why; }

    /// The lock file's name inside the directory.
    static constexpr const char* kFileName = "wildwood.lock";

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
    std::string m_why;
};

}  // namespace ww
