/*
 * Drives an engine frame by frame at a fixed time step over a temporary data directory. The
 * directory is created before the engine that uses it and removed after that engine is destroyed.
 */
#include "tests/support/TestEngine.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/Log.h"

namespace ww::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wildwood-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::file(const std::string& name) const {
    return m_path + "/" + name;
}

TestEngine::TestEngine(double dt, uint64_t seed) : m_dt(dt) {
    Log::setConsole(std::getenv("WW_TEST_LOG") != nullptr);
    Log::clearCaptured();
    Engine::Options options;
    options.fixedDt = dt;
    options.seed = seed;
    options.dataDir = m_dir.path();
    m_engine = std::make_unique<Engine>(options);
}

TestEngine::~TestEngine() {
    m_engine.reset();
}

void TestEngine::step(int frames) {
    for (int i = 0; i < frames; ++i)
        m_engine->frame();
}

void TestEngine::stepSeconds(double seconds) {
    // The 1e-6 absorbs rounding in the division: 0.5 s at 1/60 stays 30 frames if the quotient
    // lands just above 30, while 0.51 s gives 31.
    step(int(std::ceil(seconds / m_dt - 1e-6)));
}

bool TestEngine::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        m_engine->frame();
    }
    // Catches a condition that the last frame made true.
    return done();
}

}  // namespace ww::test
