#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class SceneObject;
}

/// A button target that opens a panel of a vertical list unless it is the one already open.
class VerticalScrolling : public ww::Component {
public:
    /// The panel open now.
    ww::Ref<ww::SceneObject> currentitem;
    /// The panel `OpenPanel` shows.
    ww::Ref<ww::SceneObject> selecteditem;

    /// Shows `selecteditem` when it is not the same object as `currentitem`; otherwise does nothing.
    void OpenPanel();
};
