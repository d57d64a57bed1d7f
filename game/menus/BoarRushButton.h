#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Button;
class Text;
}  // namespace ww
class LevelSelectionController;
class MainMenuController;

/// The level selection screen's "Boar rush" button: it offers the boar rush of the level centred in the
/// chosen forest's carousel. Its label says how many boars that level sends ("BOAR RUSH: 15"); it cannot
/// be pressed while the centred level is locked, nor for a level that sends none ("NO BOAR RUSH": the
/// later levels of the second and third forests), whose goal would be met before a boar came. A press
/// leaves the screen and starts the rush through the main menu's `LoadLevel`.
class BoarRushButton : public ww::Component {
public:
    ww::Ref<LevelSelectionController> levels;
    ww::Ref<MainMenuController> mainMenu;
    ww::Ref<ww::Button> button;
    ww::Ref<ww::Text> label;

    /// The level index centred in the chosen forest's carousel; -1 while there is none (no forest chosen,
    /// or the carousel not laid out yet).
    int centredLevel() const;
    /// Leaves the screen and starts the centred level's rush; does nothing while the button is not
    /// pressable.
    void Press();

    const ww::OperationTable* operations() const override;
    void onUpdate() override;

private:
    /// Whether the centred level can be rushed: it is unlocked and sends boars.
    bool offered(int level) const;
};
