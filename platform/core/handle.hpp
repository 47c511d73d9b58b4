#pragma once
// Weak handles to scene objects and components: they read as null once the object is gone.
#include <memory>

namespace plat {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT: a null handle reads naturally as `= nullptr`
    explicit Ref(std::weak_ptr<T> p) : ptr_(std::move(p)) {}
    template <class U> Ref(const Ref<U>& other) : ptr_(other.weak()) {} // NOLINT: upcasts

    T* get() const { return ptr_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    const std::weak_ptr<T>& weak() const { return ptr_; }
    void reset() { ptr_.reset(); }

private:
    std::weak_ptr<T> ptr_;
};

} // namespace plat
