// A behaviour attached to a GameObject. Lifecycle (driven by the Engine, documented there):
// Awake once when first active, OnEnable/OnDisable as the object and the component switch on
// and off, Start once before the first Update, Update every frame while active and enabled,
// OnDestroy when the object goes away. A component owns its routines: they stop when it stops
// them, or when its object is deactivated or destroyed.
#pragma once

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

#include <cstddef>
#include <string>

namespace engine {

class Engine;
class RectTransform;

class Component : public Trackable {
public:
    virtual ~Component() = default;

    GameObject& Owner() const { return *owner; }
    RectTransform& Transform() const { return owner->Transform(); }
    const std::string& Name() const { return owner->Name(); }
    Engine& GetEngine() const { return owner->GetEngine(); }

    bool Enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    // Active and enabled, on an object active in the hierarchy.
    bool IsActiveAndEnabled() const
    {
        return enabledSelf && awoken && owner->ActiveInHierarchy() && !owner->IsDestroyed();
    }

    template <class T> T* GetComponent() const { return owner->GetComponent<T>(); }

    // Runs the routine's body at once up to its first suspension; the rest resumes on later
    // frames. Refused (with a log line) on an inactive component, as nothing would resume it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner = nullptr;
    bool enabledSelf = true;
    bool awoken = false;
    bool enabledCalled = false;
    std::size_t registryIndex = 0;
};

} // namespace engine
