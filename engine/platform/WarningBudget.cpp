/*
 * Counts warnings per kind, lets the first `m_perKind` through and reports the surplus on
 * destruction.
 */
#include "engine/platform/WarningBudget.h"

namespace ww {

WarningBudget::WarningBudget(std::string source, int perKind)
    : m_source(std::move(source)), m_perKind(perKind) {}

WarningBudget::~WarningBudget() {
    for (const auto& [kind, count] : m_counts)
        if (count > m_perKind)
            Log::warning("{}: {} more warnings of the kind \"{}\" were left out", m_source, count - m_perKind,
                         kind);
}

bool WarningBudget::take(std::string_view kind) {
    auto it = m_counts.find(kind);
    if (it == m_counts.end())
        it = m_counts.emplace(std::string(kind), 0).first;
    // Counts refused warnings too: with a limit of 100, the 101st returns false and the destructor
    // reports 1.
    return ++it->second <= m_perKind;
}

}  // namespace ww
