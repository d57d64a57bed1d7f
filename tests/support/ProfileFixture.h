#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/core/DataCentre.h"
#include "game/core/PrefsFile.h"
#include "tests/support/TestEngine.h"

namespace ww::test {

/// A fresh process as far as the profile is concerned: a new data directory, the save store unloaded and
/// every profile field at its built-in value.
class ProfileFixture : public ::testing::Test {
public:
    /// What a restart does to the profile: in-memory values and the store's table are gone.
    static void freshProcess() {
        PrefsFile::Unload();
        DataCentre::ResetToBuiltIn();
    }

protected:
    ProfileFixture() { freshProcess(); }
    ~ProfileFixture() override { freshProcess(); }

    std::string saveFile() const { return world.dataDir().file("a.bin"); }

    TestEngine world;
};

}  // namespace ww::test
