#pragma once

#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ww {

/// The enabled components of each kind that a system walks every frame (mesh renderers, lights, cameras,
/// canvases, audio listeners and sources), one list per kind, owned by the engine.
///
/// A component adds itself in onEnable and removes itself in onDisable; the engine disables every component
/// before freeing it, even when a scene is torn down mid-frame, and the lists go with their engine, so an
/// entry never outlives its component and two engines in one process never see each other's.
class LiveLists {
public:
    /// The enabled components of kind T, in the order they were enabled.
    template <class T>
    const std::vector<T*>& of() {
        return list<T>();
    }
    template <class T>
    void add(T& component) {
        list<T>().push_back(&component);
    }
    template <class T>
    void remove(T& component) {
        std::erase(list<T>(), &component);
    }

private:
    struct AnyList {
        virtual ~AnyList() = default;
    };
    template <class T>
    struct List : AnyList {
        std::vector<T*> items;
    };

    template <class T>
    std::vector<T*>& list() {
        auto& slot = m_lists[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_unique<List<T>>();
        return static_cast<List<T>&>(*slot).items;
    }

    std::unordered_map<std::type_index, std::unique_ptr<AnyList>> m_lists;
};

}  // namespace ww
