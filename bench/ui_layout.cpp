// The UI's per-frame cost: laying out 200 widgets and building their ImGui draw lists (no GL), against the
// target of 0.3 ms per frame. The widgets are a realistic mix: panels with rounded corners and shadows,
// labels, raised buttons, bars with fills and radial timers, ten cards of 20 widgets each.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"
#include "game/widgets/GameUiKit.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace ww;

/// Ten cards of 20 widgets: a panel, a title, three buttons with labels (6), two bars (4), a badge (5),
/// a radial timer and two labels.
void buildWidgets(test::TestEngine& te) {
    SceneObject& canvas = ww::UiBuilder::canvas(te.scene());
    for (int card = 0; card < 10; ++card) {
        const glm::vec2 at{20.0f + 250.0f * (card % 5), 20.0f + 350.0f * (card / 5)};
        SceneObject& p =
            GameUiKit::panel(canvas, fmt::format("Card{}", card), {0, 0}, at, {240, 340}).sceneObject();
        GameUiKit::title(p, "Title", "FOREST", {0.5f, 0.0f}, {0, 10}, {220, 40}, 36.0f);
        for (int b = 0; b < 3; ++b)
            GameUiKit::bigButton(p, fmt::format("Button{}", b), "PLAY", {0.5f, 0.0f}, {0, 60.0f + 50.0f * b},
                                 {200, 44});
        for (int b = 0; b < 2; ++b)
            ww::UiBuilder::bar(p, fmt::format("Bar{}", b), {0.5f, 0.0f}, {0, 215.0f + 22.0f * b}, {200, 16},
                               theme::kLeaf)
                .setFillAmount(0.3f + 0.3f * b);
        GameUiKit::badge(p, "Cash", GameUiKit::BadgeIcon::Coin, "12480", {0.5f, 1.0f}, {0, -10}, 200.0f);
        auto& ring =
            ww::UiBuilder::widget(p, "Timer", {0.0f, 1.0f}, {20, -80}, {40, 40}).addComponent<Image>();
        ring.shape = Image::Shape::Ellipse;
        ring.fillMethod = Image::FillMethod::Radial360;
        ring.setFillAmount(0.65f);
        ww::UiBuilder::label(p, "Hint", "Tap to play", {0.0f, 1.0f}, {70, -80}, {150, 30}, Text::Font::Body,
                             20.0f);
        ww::UiBuilder::label(p, "Level", "LEVEL 3", {0.0f, 1.0f}, {70, -110}, {150, 30}, Text::Font::Hud,
                             24.0f);
    }
}

struct UiBench {
    test::TestEngine te;
    UiSystem& ui = startUi(te.engine());
    UiBench() {
        buildWidgets(te);
        te.step();
        ui.paint();  // bake the font atlas outside the timing
    }
};

void BM_Layout(benchmark::State& state) {
    UiBench b;
    for (auto _ : state) {
        b.ui.layout();
        benchmark::DoNotOptimize(b.ui.nodes().data());
    }
    state.counters["widgets"] = double(b.ui.nodes().size());
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndDrawLists(benchmark::State& state) {
    UiBench b;
    int vertices = 0;
    for (auto _ : state)
        vertices = b.ui.paint().drawList().VtxBuffer.Size;
    state.counters["widgets"] = double(b.ui.nodes().size());
    state.counters["vertices"] = vertices;
}
BENCHMARK(BM_LayoutAndDrawLists)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
