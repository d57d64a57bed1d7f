#pragma once

#include "engine/core/Ref.h"

namespace ww {

/// Base of everything a Ref can point at: scene objects and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const Lifetime& lifetime() const { return m_lifetime; }

    /// True once destroy was asked for; the object gets no more calls and is freed at the end of the frame.
    bool isDestroying() const { return m_destroying; }

protected:
    friend class Engine;
    bool m_destroying = false;

private:
    Lifetime m_lifetime;
};

}  // namespace ww
