/*
 * Builds the hidden full-screen loading overlay and gives its controller three parallel lists:
 * panels, progress bars and percentage texts. One index selects the same panel in all three, so
 * the order in which the loop appends them is what ties a bar and its text to their panel.
 */
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/LoadingScript.h"
#include "game/scenes/MenuScreens.h"
#include "game/scenes/SceneUi.h"

using namespace sceneui;

/// The loading screen with its four panels (ordinary, level complete, pause, level failed).
LoadingScript& buildLoadingScreen(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& screen = fill(scene, "Loading", &root);
    screen.getComponent<ww::RectTransform>()->drawOrder = 1000;  // over every other screen
    auto& loading = screen.addComponent<LoadingScript>();
    // Titles, tips and tints are matched by position: index 2 is "PAUSED" with "The forest waits
    // for you." and the third tint. A new panel needs an entry in each array and a higher loop
    // bound.
    const char* titles[] = {"LOADING", "LEVEL COMPLETE", "PAUSED", "LEVEL FAILED"};
    const char* tips[] = {"Stags are fair game. Does and fawns are protected: look before you shoot.",
                          "Every hunt pays coins and a bonus. Spend them on a better weapon.",
                          "The forest waits for you.",
                          "A boar charges when it sees you. Keep your distance and aim for the body."};
    const glm::vec4 tints[] = {
        kForestDark, {0.10f, 0.22f, 0.10f, 1.0f}, {0.08f, 0.10f, 0.14f, 1.0f}, {0.22f, 0.07f, 0.06f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        ww::SceneObject& panelObject = fill(scene, "Panel" + std::to_string(i), &screen);
        panel(panelObject, tints[i], 0.0f);
        label(widget(scene, "Title", &panelObject, {0.5f, 0.42f}, {0, 0}, {1000, 110}), titles[i],
              ww::Text::Font::Heading, 84.0f);
        // Filled in by `progressBar` through the reference, then stored below with its bar.
        ww::Text* percent = nullptr;
        ww::Image& bar = progressBar(scene, panelObject, {0, 150}, {560, 30}, percent);
        label(widget(scene, "Tip", &panelObject, {0.5f, 1.0f}, {0, -90}, {1000, 40}), tips[i],
              ww::Text::Font::Body, 26.0f, {0.85f, 0.90f, 0.80f, 1.0f});
        loading.LoadingPanels.push_back(&panelObject);
        loading.slider.push_back(&bar);
        loading.ProgressText.push_back(percent);
        // Both the panel and the whole screen start inactive, so a panel shows only once both have
        // been turned on.
        panelObject.setActive(false);
    }
    screen.setActive(false);
    return loading;
}
