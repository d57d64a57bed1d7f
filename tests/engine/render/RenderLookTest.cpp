/*
 * Runs RenderLook::fogAt over a table of modes and distances, comparing each fog amount, 0 for
 * clear to 1 for full, with a value worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/RenderLook.h"

using namespace ww;

namespace {

struct FogCase {
    RenderLook::FogMode mode;
    float distance, expected;
};

class FogAt : public ::testing::TestWithParam<FogCase> {};

/// Linear fog from 20 to 140 m, exponential fog of density 0.025 (0.025 * 40 m = 1).
TEST_P(FogAt, MatchesTheShadersFog) {
    RenderLook look;
    look.fogMode = GetParam().mode;
    look.fogStart = 20.0f;
    look.fogEnd = 140.0f;
    look.fogDensity = 0.025f;
    EXPECT_NEAR(look.fogAt(GetParam().distance), GetParam().expected, 1e-5f);
}

// Linear fog at 80 m is (80 - 20) / 120 = 0.5, held to 0 and 1 outside its range. The exponent is
// squared: at 80 m, 0.025 * 80 = 2 gives exp(-4).
INSTANTIATE_TEST_SUITE_P(
    Modes, FogAt,
    ::testing::Values(FogCase{RenderLook::FogMode::Linear, 10.0f, 0.0f},
                      FogCase{RenderLook::FogMode::Linear, 80.0f, 0.5f},
                      FogCase{RenderLook::FogMode::Linear, 300.0f, 1.0f},
                      FogCase{RenderLook::FogMode::Exponential, 0.0f, 0.0f},
                      FogCase{RenderLook::FogMode::Exponential, 40.0f, 1.0f - std::exp(-1.0f)},
                      FogCase{RenderLook::FogMode::Exponential, 80.0f, 1.0f - std::exp(-4.0f)},
                      FogCase{RenderLook::FogMode::None, 1000.0f, 0.0f}));

}  // namespace
