#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"

namespace ww {

/// Keeps the warnings (and errors) of one pass over a file readable: each kind of warning is written at most
/// `perKind` times, the rest are only counted, and one closing line per kind says how many were left out. A
/// damaged file of a million bad records gives a hundred lines, not a million.
class WarningBudget {
public:
    /// `source` names who warns in the closing line ("PrefsFile"). [Limit: perKind >= 0]
    explicit WarningBudget(std::string source, int perKind = 100);
    /// Writes the closing lines.
    ~WarningBudget();
    WarningBudget(const WarningBudget&) = delete;
    WarningBudget& operator=(const WarningBudget&) = delete;

    /// Writes the warning unless `kind` ("damaged record") has used up its lines; the text is only
    /// formatted when it is written.
    template <class... Args>
    void warn(std::string_view kind, fmt::format_string<Args...> f, Args&&... args) {
        if (take(kind))
            Log::write(Log::Level::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    /// The same for an error line.
    template <class... Args>
    void error(std::string_view kind, fmt::format_string<Args...> f, Args&&... args) {
        if (take(kind))
            Log::write(Log::Level::Error, fmt::format(f, std::forward<Args>(args)...));
    }

private:
    /// Counts one warning of `kind`; true while it may still be written.
    bool take(std::string_view kind);

    std::string m_source;
    int m_perKind;
    std::map<std::string, int, std::less<>> m_counts;
};

}  // namespace ww
