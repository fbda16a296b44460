// Non-owning references that read as none once their target is destroyed. Objects and
// components derive from Trackable; a manager that outlives a scene (or a static Instance) holds
// a WeakRef instead of a raw pointer, so it can never dangle.
#pragma once

#include <memory>

namespace engine {

class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable()
    {
        if (tracker) {
            *tracker = nullptr;
        }
    }

    // The shared slot is made on first use only, so untracked objects cost nothing.
    const std::shared_ptr<Trackable*>& Tracker()
    {
        if (!tracker) {
            tracker = std::make_shared<Trackable*>(this);
        }
        return tracker;
    }

private:
    std::shared_ptr<Trackable*> tracker;
};

template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target)
    {
        if (target) {
            slot = target->Tracker();
        }
    }

    T* Get() const { return slot && *slot ? static_cast<T*>(*slot) : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { slot.reset(); }

private:
    std::shared_ptr<Trackable*> slot;
};

} // namespace engine
