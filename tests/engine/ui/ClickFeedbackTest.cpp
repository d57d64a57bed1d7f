/*
 * Clicks buttons while a click feedback component exists, after it has been destroyed, and while
 * it belongs to a different engine. Callbacks append to one list, so the order of feedback and
 * listeners shows as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ClickFeedback.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

TEST(ClickFeedback, RunsBeforeTheListenersAndOnlyWhileItsObjectLives) {
    test::TestEngine world;
    std::vector<std::string> heard;
    SceneObject& sounds = world.make("UiSounds");
    sounds.addComponent<ClickFeedback>().onClick = [&] { heard.push_back("click sound"); };
    auto& button = world.make("Play").addComponent<Button>();
    button.addListener([&] { heard.push_back("play"); });
    world.step();
    ASSERT_TRUE(button.click());
    EXPECT_EQ(heard, (std::vector<std::string>{"click sound", "play"}));

    heard.clear();
    // One click follows before the step and one after it, and both must reach only the button's
    // own listener.
    destroy(sounds);
    button.click();  // asked to go: heard no more, even before the frame ends
    world.step();
    button.click();
    EXPECT_EQ(heard, (std::vector<std::string>{"play", "play"}));
}

// Both engines are alive at once, so feedback kept in one list shared by all engines would be
// counted here.
TEST(ClickFeedback, AnotherEnginesFeedbackIsNotHeard) {
    test::TestEngine first;
    int firstClicks = 0;
    first.make("UiSounds").addComponent<ClickFeedback>().onClick = [&] { ++firstClicks; };
    test::TestEngine second;
    auto& button = second.make("Play").addComponent<Button>();
    second.step();
    button.click();
    EXPECT_EQ(firstClicks, 0);
}

}  // namespace
