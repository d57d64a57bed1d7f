#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace ww::test {

/// A temporary directory removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    /// `name` inside the directory.
    std::string file(const std::string& name) const;

private:
    std::string m_path;
};

/// A headless engine on a manual clock with its own data directory: the fixture of every engine and game
/// test. Log lines are captured (and kept off the console unless WW_TEST_LOG is set).
class TestEngine {
public:
    explicit TestEngine(double dt = 1.0 / 60.0, uint64_t seed = 1);
    ~TestEngine();

    Engine& engine() { return *m_engine; }
    Scene& scene() { return m_engine->scenes().activeScene(); }
    const TempDir& dataDir() const { return m_dir; }
    double dt() const { return m_dt; }

    /// A new object in the active scene.
    SceneObject& make(const std::string& name, SceneObject* parent = nullptr) {
        return scene().createObject(name, parent);
    }
    /// Runs `frames` frames.
    void step(int frames = 1);
    /// Runs frames until `seconds` of clock time have passed.
    void stepSeconds(double seconds);
    /// Runs frames until `done` holds or `maxFrames` ran; returns whether it held.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 10000);

private:
    double m_dt;
    TempDir m_dir;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace ww::test
