/*
 * Adds elapsed time to the bar's own fill and labels it from the value read back, so 0.374 reads
 * "37%".
 */
#include "game/menus/TimedProgressBar.h"

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void advanceTimedBar(ww::Image* bar, ww::Text* label, float deltaTime) {
    if (!bar)
        return;
    bar->setFillAmount(bar->fillAmount() + deltaTime * kTimedBarRate);
    if (label)
        label->setText(std::to_string(int(std::lround(bar->fillAmount() * 100.0f))) + "%");
}
