#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"

namespace ww {
class Component;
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

/// Checks the parts a screen drives once its builder has connected them: each unset part logs an error
/// naming the screen and the part, so a forgotten connection fails the scene smoke test.
///   screenparts::PartCheck(*this)("playButton", playButton)("buyPrimaryButtons", buyPrimaryButtons);
class PartCheck {
public:
    /// Checks parts of `screen`, named in its errors by the screen's object path.
    explicit PartCheck(const ww::Component& screen) : m_screen(screen) {}
    /// Logs an error when `part` (the field named `name`) is unset.
    template <class T>
    PartCheck& operator()(const char* name, const ww::Ref<T>& part) {
        if (!part)
            missing(name);
        return *this;
    }
    /// Logs an error for each unset entry of `parts`, named "name[i]".
    template <class T, size_t N>
    PartCheck& operator()(const char* name, const std::array<ww::Ref<T>, N>& parts) {
        for (size_t i = 0; i < N; ++i)
            if (!parts[i])
                missing(std::string(name) + "[" + std::to_string(i) + "]");
        return *this;
    }

private:
    void missing(const std::string& name) const;
    const ww::Component& m_screen;
};

}  // namespace screenparts
