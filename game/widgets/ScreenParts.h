#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace ww {
class SceneObject;
class Text;
}  // namespace ww

/// What the screens and badges do to the parts a scene connects to them. An unset part is skipped, so a
/// scene may leave out the parts it does not show.
namespace screenparts {

/// Shows (activates) or hides `object`.
void show(const ww::Ref<ww::SceneObject>& object, bool shown);
/// Shows or hides the object carrying `text`.
void show(const ww::Ref<ww::Text>& text, bool shown);
/// Sets `text` to `value`.
void setText(const ww::Ref<ww::Text>& text, std::string value);
/// Sets `text` to `value` in plain decimal ("1000", "-5").
void setNumber(const ww::Ref<ww::Text>& text, int value);

}  // namespace screenparts
