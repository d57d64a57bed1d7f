#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"

/// A component base that keeps exactly one live instance of its concrete type `T` for the whole process.
/// The first instance created registers itself and is kept across scene loads with everything under its
/// top-level object; a later copy (for example one carried by a scene loaded again) destroys its own scene
/// object when it is created. Subclasses that override `onCreate` call `Singleton<T>::onCreate()` first and
/// stop when `isDuplicate()` is true.
template <class T>
class Singleton : public ww::Component {
public:
    /// The registered instance, or null when none has been created (or it was destroyed).
    static T* Instance() { return _instance.get(); }

    void onCreate() override {
        if (_instance) {
            m_duplicate = true;
            ww::destroy(sceneObject());
            return;
        }
        _instance = ww::Ref<T>(static_cast<T*>(this));
        ww::Engine::current().scenes().keepAcrossScenes(sceneObject());
    }

protected:
    /// True for a copy that found an instance already registered and is removing itself.
    bool isDuplicate() const { return m_duplicate; }

private:
    static inline ww::Ref<T> _instance;
    bool m_duplicate = false;
};
