#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace ww {

/// The liveness token every engine object carries. Handles watch it; when the object is freed the token
/// goes with it, so a handle learns the object is gone even if another object reuses its memory.
class Lifetime {
public:
    Lifetime() : m_token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<char> watch() const { return m_token; }

private:
    std::shared_ptr<char> m_token;
};

/// A handle to a scene object or component that may outlive its target. It reads as null once the target
/// has been destroyed (at the end of the frame in which destroy was asked for), so "an instance that has
/// been destroyed counts as none" holds everywhere a Ref is kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_ptr(target) {
        if (target)
            m_token = target->lifetime().watch();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : m_ptr(other.get()), m_token(other.token()) {}

    /// The target, or null when there is none or it was destroyed.
    T* get() const { return m_token.expired() ? nullptr : m_ptr; }
    T* operator->() const { return get(); }
    /// The target. [Limit: not null; asserts in debug builds]
    T& operator*() const {
        T* target = get();
        assert(target && "Ref: dereferencing a null or destroyed target");
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    const std::weak_ptr<char>& token() const { return m_token; }

private:
    T* m_ptr = nullptr;
    std::weak_ptr<char> m_token;
};

/// A Ref to `U` when the target is one, else null.
template <class U, class T>
Ref<U> refCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace ww
