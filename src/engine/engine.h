// The engine: scenes by name, the component lifecycle, routines, pointer events and the frame.
//
// One frame (RunFrame), in this order:
//   1. (the runner has polled platform events into Input and queued pointer events)
//   2. pointer events are dispatched to the UI (EventSystem);
//   3. Start() on active, enabled components that have not started;
//   4. Update() on every active, enabled component, in creation order;
//   5. routines whose wait is over resume, in the order they were started;
//   6. a scene load requested during the frame is performed, then due destroys;
//   7. LateUpdate() (animation state machines, fades) on active, enabled components.
// Drawing is separate (Renderer), so headless runs draw only when a screenshot asks.
//
// Lifecycle order: Awake once, when the component's object is first active in the hierarchy
// (for a scene being built: after its builder returns, in creation order); OnEnable right after
// Awake and whenever object and component become active again; Start once, before the first
// Update; OnDisable when either is switched off, which also stops the component's routines
// when the object goes inactive; OnDestroy when the object is destroyed.
#pragma once

#include "engine/event_system.h"
#include "engine/routine_scheduler.h"
#include "engine/scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

using SceneBuilder = std::function<void(Scene&)>;

// A scene built in the background; it replaces the active scene at the first frame end at which
// allowSceneActivation is true.
class AsyncSceneLoad {
public:
    bool allowSceneActivation = true;
    bool IsDone() const { return done; }
    float Progress() const { return done ? 1.0f : 0.9f; }

private:
    friend class Engine;
    std::unique_ptr<Scene> scene;
    bool done = false;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Every registered scene, by name in alphabetical order.
    std::vector<std::string> SceneNames() const;
    // HasScene, with the error line of a load that cannot happen when the scene is unknown.
    bool CheckSceneRegistered(const std::string& name) const;
    // Replaces the active scene between frames; an unknown name is an error line and nothing
    // changes.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    // Builds and activates a scene at once: for start-up and tests, outside a frame.
    void LoadSceneNow(const std::string& name);

    Scene& ActiveScene() { return *active; }
    // Rises with every scene made active (a new one may take the address of the one it ends).
    int ScenesActivated() const { return scenesActivated; }
    Scene& PersistentScene() { return *persistent; }
    // Finds an object by its full path from a root (active scene first, then the persistent
    // objects); failing that, the first active object in tree order whose path ends with `path`, so
    // a script can say "Keypad/button7" without the whole chain.
    GameObject* Find(const std::string& path) const;

    void DontDestroyOnLoad(GameObject* root);
    // Destroys at the end of the frame, or at the first frame end `delay` seconds later.
    void Destroy(GameObject* object, float delay = 0);

    void RunFrame(float dt);
    // After a frame, adds to what its components asked of FrameDemand what the engine itself
    // knows: the routines' waits, delayed destroys, components yet to start, a load asked for
    // late. Only a window that rests between frames asks; headless frames follow one another
    // regardless, and do not pay for it.
    void ReportDemand();

    RoutineScheduler& Routines() { return routines; }
    EventSystem& Events() { return events; }

    // Called by GameObject and Component.
    void Register(Component* component);
    // Something may have become ready to start: a component made, woken or enabled, an object
    // activated. Until then the start pass has nothing to look at.
    void NoteStartsDue() { startsDue = true; }
    void ActivateComponents(GameObject& root);
    static void WakeAndEnable(Component& component);
    void DeactivateComponents(GameObject& root);
    void DestroyNow(GameObject* object);

private:
    struct PendingDestroy {
        WeakRef<GameObject> object;
        double time = 0;
    };

    std::unique_ptr<Scene> BuildScene(const std::string& name);
    void ActivateScene(std::unique_ptr<Scene> scene);
    void RunStarts();
    void RunStarted(void (Component::*hook)());
    void PerformDestroys();
    void PerformSceneLoad();
    void CompactComponents();

    std::map<std::string, SceneBuilder> builders;
    std::unique_ptr<Scene> active;
    int scenesActivated = 0;
    std::unique_ptr<Scene> persistent;
    std::string pendingLoad;
    std::shared_ptr<AsyncSceneLoad> pendingAsync;
    std::vector<Component*> components;
    // Beside `components`, index for index: whether its Start has run. The update passes look at
    // these bytes and touch only the components that have started.
    std::vector<std::uint8_t> started;
    std::vector<PendingDestroy> destroys;
    std::vector<WeakRef<GameObject>> dueDestroys;
    bool componentsRemoved = false;
    bool startsDue = false;
    bool componentsAdded = false;
    RoutineScheduler routines;
    EventSystem events;
};

} // namespace engine
