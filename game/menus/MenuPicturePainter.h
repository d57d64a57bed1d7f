#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

/// Paints the menu screens' pictures during the boot splash, one per frame, so the menu scene builds
/// without a pause when the splash ends.
class MenuPicturePainter : public ww::Component {
public:
    void onStart() override;

private:
    ww::Routine PaintAll();
};
