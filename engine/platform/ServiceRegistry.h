#pragma once

#include <cassert>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace ww {

/// The outside services the game talks to (the ad networks, the game-services platform, the Android
/// bridge), one instance per interface type, owned here and reached by that type. The app provides the
/// implementations at start (the sandboxes on desktop, the real SDKs on Android); a test provides its own
/// fakes, or nothing. Game code asks with `find` each time it needs one and checks for null: an interface
/// nobody provided reads as absent, and the caller goes on without it.
///
/// A service is kept until it is replaced, removed or the registry goes; do not keep the pointer `find`
/// gives past the call that uses it.
class ServiceRegistry {
public:
    /// The service provided for interface `I`, or null.
    template <class I>
    I* find() const {
        auto it = m_slots.find(std::type_index(typeid(I)));
        return it == m_slots.end() ? nullptr : static_cast<Slot<I>*>(it->second.get())->service.get();
    }

    /// Makes `service` the one for interface `I`, destroying the one it replaces. [Limit: not null]
    template <class I>
    I& provide(std::unique_ptr<I> service) {
        assert(service && "provide a service, or remove the interface's one");
        auto slot = std::make_unique<Slot<I>>();
        slot->service = std::move(service);
        I& provided = *slot->service;
        m_slots[std::type_index(typeid(I))] = std::move(slot);
        return provided;
    }

    /// Destroys the service of interface `I`, if there is one.
    template <class I>
    void remove() {
        m_slots.erase(std::type_index(typeid(I)));
    }

private:
    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <class I>
    struct Slot : SlotBase {
        std::unique_ptr<I> service;
    };
    std::unordered_map<std::type_index, std::unique_ptr<SlotBase>> m_slots;
};

}  // namespace ww
