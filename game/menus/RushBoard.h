#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Image;
class SceneObject;
class Text;
}  // namespace ww
class GameMaster1;

/// The board of a stage run by `GameMaster1` (the boar rush). While the stage runs it shows the enemies
/// still to come and go (the level's number less those destroyed) and the hunter's health as a bar and a
/// number. Once the level master has handled the goal, or noted that the health has run out, it shows the
/// result panel: what happened and how many enemies fell. The stage then stands still (time scale 0) and
/// the view lets the pointer go, until HOME leaves for the main menu.
class RushBoard : public ww::Component {
public:
    /// The stage's level master, whose counters it shows.
    ww::Ref<GameMaster1> master;
    /// "7 / 10" enemies left of the level's number, and the health as a number and a bar.
    ww::Ref<ww::Text> enemiesLeft, health;
    ww::Ref<ww::Image> healthBar;
    /// The result panel, hidden while the stage runs, with its title and its line of figures.
    ww::Ref<ww::SceneObject> panel;
    ww::Ref<ww::Text> title, detail;
    /// The stick, look pad and buttons of a touch screen: shown from the first touch (or with the touch
    /// flag) while the rush runs, as the forests' HUD shows them.
    ww::Ref<ww::SceneObject> touchControls;

    /// Back to the main menu: through the menu root's loading screen, the main menu shown once its scene
    /// is built; without a menu root (a start straight into the stage) the menu scene is loaded plainly.
    void Home();

    const ww::OperationTable* operations() const override;
    void onUpdate() override;

private:
    void refresh(const GameMaster1& m);
    void showResult(const GameMaster1& m);
    void showTouchControls();

    bool m_shown = false;
};
