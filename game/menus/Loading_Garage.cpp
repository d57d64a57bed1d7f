/*
 * Runs one timed bar from kStartFill, setting the fill back on showing and on hiding, and leaves
 * the per-frame advance to advanceTimedBar.
 */
#include "game/menus/Loading_Garage.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/TimedProgressBar.h"

void Loading_Garage::onEnable() {
    if (slider)
        slider->setFillAmount(kStartFill);
}

void Loading_Garage::onDisable() {
    if (ProgressText)
        ProgressText->setText("");
    if (slider)
        slider->setFillAmount(kStartFill);
}

void Loading_Garage::onUpdate() {
    advanceTimedBar(slider.get(), ProgressText.get(), ww::Engine::current().time().deltaTime());
}
