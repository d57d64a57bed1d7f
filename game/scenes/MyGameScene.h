#pragma once

namespace ww {
class Scene;
}

/// "MyGameScene", the scene of the second level master, which the main menu's level buttons start. Until
/// that level is built it is an empty forest stage: open ground under the chosen forest's sky, seen from
/// the hunter's eye height.
void buildMyGameScene(ww::Scene& scene);
