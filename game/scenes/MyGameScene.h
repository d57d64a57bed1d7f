#pragma once

namespace ww {
class Scene;
}

/// "MyGameScene", the scene of the second level master, which the main menu's level buttons start: a roaming
/// hunt on the chosen forest's open ground, roe bucks brought in waves round the hunter until the level's
/// number (`GameMaster1`'s table) are out; shooting them all shows the result and leads back to the menu.
void buildMyGameScene(ww::Scene& scene);
