/*
 * Runs the paint jobs in list order from onStart, yielding a frame after each.
 */
#include "game/menus/MenuPicturePainter.h"

#include "game/content/MenuPictures.h"

void MenuPicturePainter::onStart() {
    startRoutine(PaintAll());
}

ww::Routine MenuPicturePainter::PaintAll() {
    for (const auto& job : menupictures::paintJobs()) {
        job();
        co_await ww::nextFrame();
    }
}
