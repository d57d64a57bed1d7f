/*
 * Checks which data directory Paths picks from XDG_DATA_HOME and HOME. Each case names both
 * values, ScopedEnv puts them into the process environment for the length of the test, and the
 * directory that Paths returns is compared with the expected one. The environment and the
 * directory held by Paths are shared by the whole process, so both are reset when a case ends.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>

#include "engine/platform/Paths.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before setenv or unsetenv runs, since either may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Not copied: the name must outlive this object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

struct EnvCase {
    const char* name;
    const char* xdg;   // null: unset; "@" stands for the test's directory
    const char* home;  // the same
    const char* dir;   // the data directory expected, "@" as above
};
void PrintTo(const EnvCase& c, std::ostream* os) {
    *os << c.name;
}
class DataDirFromEnvironment : public ::testing::TestWithParam<EnvCase> {
protected:
    ~DataDirFromEnvironment() override { Paths::setPersistentDataDir(""); }
    std::optional<std::string> expand(const char* value) const {
        if (!value)
            return std::nullopt;
        std::string v = value;
        // With the directory /tmp/t, "@/xdg" becomes "/tmp/t/xdg".
        if (!v.empty() && v[0] == '@')
            v = root.path() + v.substr(1);
        return v;
    }
    test::TempDir root;
};

TEST_P(DataDirFromEnvironment, FollowsTheXdgRulesAndNeverLandsAtTheRoot) {
    const auto xdg = expand(GetParam().xdg), home = expand(GetParam().home);
    ScopedEnv x("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    ScopedEnv h("HOME", home ? home->c_str() : nullptr);
    Paths::setPersistentDataDir("");
    // Every case must give a dir: a null one would dereference an empty optional here.
    EXPECT_EQ(Paths::persistentDataDir(), *expand(GetParam().dir));
}

INSTANTIATE_TEST_SUITE_P(
    Variables, DataDirFromEnvironment,
    ::testing::Values(EnvCase{"XdgSet", "@/xdg", "@", "@/xdg/Wildwood/WildwoodHunt"},
                      EnvCase{"XdgEmpty", "", "@", "@/.local/share/Wildwood/WildwoodHunt"},
                      EnvCase{"XdgRelative", "data", "@", "@/.local/share/Wildwood/WildwoodHunt"},
                      EnvCase{"XdgUnset", nullptr, "@", "@/.local/share/Wildwood/WildwoodHunt"},
                      EnvCase{"NoHomeEither", "", "", "."}));

}  // namespace
