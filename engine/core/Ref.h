// Ownership. Whatever derives from Object lives for as long as a Ref points at it.
#pragma once

#include <concepts>
#include <utility>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// True when some Ref other than the one in hand points here.
    bool isShared() const { return owners_ > 1; }

protected:
    Object() = default;
    virtual ~Object() = default;

private:
    template <class T>
    friend class Ref;

    void acquire() const { ++owners_; }
    void release() const;

    // Starts at 1, on behalf of make(), so that a constructor may hand out Refs to `this`.
    mutable int owners_ = 1;
};

/// Converts freely to and from a plain pointer. Keep a Ref to what you own or may outlive its place in the
/// scene, and a plain pointer to whoever owns you.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->Object::acquire();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        // Qualified, since a subclass may have a release() of its own.
        if (object_) object_->Object::release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    template <class U, class... Arguments>
    friend Ref<U> make(Arguments&&...);

    T* object_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> made;
    made.object_ = new T(std::forward<Arguments>(arguments)...);
    return made;
}

}  // namespace engine
