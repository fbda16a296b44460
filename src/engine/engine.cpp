/*
 * Runs the component lifecycle and the frame over a flat registry of components in creation order,
 * with a parallel list of start flags. Scenes own the objects; the registry holds plain pointers,
 * which DestroyNow sets to null and CompactComponents squeezes out at the end of the frame, so
 * indexes stay put while a pass runs. Loads by name and destroys asked for during a frame are only
 * noted, then performed between Update and LateUpdate.
 */
#include "engine/engine.h"

#include "engine/component.h"
#include "engine/frame_demand.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"

#include <algorithm>

namespace engine {

namespace {

// Visits a parent before its children. The child count is read again on each turn, so the loop
// holds no iterator that a visit changing the list could invalidate.
template <class Visit> void ForEachInSubtree(GameObject& root, Visit&& visit)
{
    visit(root);
    for (std::size_t i = 0; i < root.Children().size(); ++i) {
        ForEachInSubtree(*root.Children()[i], visit);
    }
}

} // namespace

Engine::Engine()
    : active(std::make_unique<Scene>(*this, "")),
      persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad"))
{
    // Time and Input are static and outlive an engine, so a new one starts them afresh.
    Time::Reset();
    Input::Reset();
    components.reserve(1024);
    started.reserve(1024);
    destroys.reserve(64);
    dueDestroys.reserve(64);
}

Engine::~Engine()
{
    // A scene still waiting to be activated has components in the registry too, so its objects go
    // through DestroyNow like the others. DestroyNow takes the root out of its scene, which is
    // what ends these loops.
    if (pendingAsync && pendingAsync->scene) {
        while (!pendingAsync->scene->roots.empty()) {
            DestroyNow(pendingAsync->scene->roots.back().get());
        }
    }
    for (Scene* scene : {active.get(), persistent.get()}) {
        while (!scene->roots.empty()) {
            DestroyNow(scene->roots.back().get());
        }
    }
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder)
{
    builders[name] = std::move(builder);
}

std::vector<std::string> Engine::SceneNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : builders) {
        names.push_back(entry.first);
    }
    return names;
}

bool Engine::HasScene(const std::string& name) const
{
    return builders.contains(name);
}

bool Engine::CheckSceneRegistered(const std::string& name) const
{
    if (HasScene(name)) {
        return true;
    }
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return false;
}

void Engine::LoadScene(const std::string& name)
{
    if (CheckSceneRegistered(name)) {
        // Only the name is kept, so of two requests in one frame the later one wins.
        pendingLoad = name;
    }
}

std::shared_ptr<AsyncSceneLoad> Engine::LoadSceneAsync(const std::string& name)
{
    if (!CheckSceneRegistered(name)) {
        return nullptr;
    }
    auto load = std::make_shared<AsyncSceneLoad>();
    // The whole scene is built before this call returns; what waits for PerformSceneLoad is its
    // activation, and with it every Awake.
    load->scene = BuildScene(name);
    pendingAsync = load;
    return load;
}

void Engine::LoadSceneNow(const std::string& name)
{
    if (CheckSceneRegistered(name)) {
        ActivateScene(BuildScene(name));
    }
}

namespace {

GameObject* FindBySuffix(const GameObject& object, const std::string& suffix)
{
    for (const auto& child : object.Children()) {
        // A script means what is on screen: hidden objects do not answer a short path.
        if (child->IsDestroyed() || !child->ActiveSelf()) {
            continue;
        }
        // The character before the match must be a slash: "Keypad/button7" finds
        // "Canvas/Keypad/button7" but not "Canvas/BigKeypad/button7". A child is tested before its
        // own descendants, and a hidden child hides its whole subtree from the search.
        const std::string path = child->Path();
        if (path.size() > suffix.size() && path.ends_with(suffix) &&
            path[path.size() - suffix.size() - 1] == '/') {
            return child.get();
        }
        if (GameObject* found = FindBySuffix(*child, suffix)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

GameObject* Engine::Find(const std::string& path) const
{
    // Full paths are tried in both scenes before any short path, so an exact match among the
    // persistent objects beats a partial one in the active scene.
    for (const Scene* scene : {active.get(), persistent.get()}) {
        if (GameObject* found = scene->Find(path)) {
            return found;
        }
    }
    for (const Scene* scene : {active.get(), persistent.get()}) {
        for (const auto& root : scene->Roots()) {
            if (GameObject* found = FindBySuffix(*root, path)) {
                return found;
            }
        }
    }
    return nullptr;
}

void Engine::DontDestroyOnLoad(GameObject* root)
{
    if (root->Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects", root->Name());
        return;
    }
    Scene& from = root->GetScene();
    if (&from == persistent.get()) {
        return;
    }
    // Ownership passes from one scene to the other while the object stays registered, so its
    // components keep their place in the update order.
    persistent->Adopt(from.Release(root));
}

void Engine::Destroy(GameObject* object, float delay)
{
    if (!object) {
        return;
    }
    if (delay <= 0) {
        // Without a delay the object is marked at once, though it lives until PerformDestroys;
        // with a delay it stays unmarked until DestroyNow reaches it.
        object->destroyRequested = true;
    }
    destroys.push_back({WeakRef<GameObject>(object), Time::GameTime() + delay});
}

void Engine::RunFrame(float dt)
{
    Time::BeginFrame(dt);
    FrameDemand::Reset();
    events.Dispatch(*this);
    RunStarts();
    // Those added from here on start on the next frame.
    componentsAdded = false;
    RunStarted(&Component::Update);
    routines.ResumeDue();
    // A scene activated here wakes in this frame, but its start flags are still 0, so the
    // LateUpdate pass below skips it and Start comes in the next frame.
    PerformSceneLoad();
    PerformDestroys();
    RunStarted(&Component::LateUpdate);
    CompactComponents();
}

void Engine::ReportDemand()
{
    routines.ReportDemand();
    if (componentsAdded || !pendingLoad.empty()) {
        // A new component starts, and a load asked for late happens, on the next frame.
        FrameDemand::NextFrame();
    }
    for (const PendingDestroy& pending : destroys) {
        FrameDemand::At(pending.time);
    }
}

void Engine::Register(Component* component)
{
    componentsAdded = true;
    // The component remembers its slot so that DestroyNow can clear it without a search. The two
    // lists must grow together, since they are read index for index.
    component->registryIndex = components.size();
    components.push_back(component);
    started.push_back(0);
    startsDue = true;
}

// Awake runs once per component; OnEnable once per activation, and not when Awake has just
// deactivated its own object.
void Engine::WakeAndEnable(Component& component)
{
    if (!component.awoken) {
        // Set before the call, so that an Awake which activates its own object again does not run
        // twice; enabledCalled below is set early for the same reason.
        component.awoken = true;
        component.GetEngine().NoteStartsDue();
        component.Awake();
    }
    if (component.enabledSelf && !component.enabledCalled && component.owner->ActiveInHierarchy()) {
        component.enabledCalled = true;
        component.OnEnable();
    }
}

void Engine::ActivateComponents(GameObject& root)
{
    ForEachInSubtree(root, [](GameObject& object) {
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component* component = object.Components()[i].get();
            // Asked again before each component, since the Awake or OnEnable of the one before may
            // have switched the object off. The return leaves this object only; the walk goes on
            // to its children.
            if (!object.ActiveInHierarchy()) {
                return;
            }
            WakeAndEnable(*component);
        }
    });
}

void Engine::DeactivateComponents(GameObject& root)
{
    ForEachInSubtree(root, [this](GameObject& object) {
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component* component = object.Components()[i].get();
            // OnDisable answers an earlier OnEnable, so a component that was never enabled does
            // not hear it, but its routines are stopped all the same.
            if (component->enabledCalled) {
                component->enabledCalled = false;
                component->OnDisable();
            }
            routines.StopAll(component);
        }
    });
}

void Engine::DestroyNow(GameObject* object)
{
    // OnDisable reaches the whole subtree before the first OnDestroy. Objects of a scene still
    // being built have not been enabled, so they skip this step.
    if (object->ActiveInHierarchy() && !object->GetScene().IsBuilding()) {
        DeactivateComponents(*object);
    }
    ForEachInSubtree(*object, [this](GameObject& node) {
        node.destroyRequested = true;
        for (const auto& component : node.Components()) {
            if (component->awoken) {
                component->OnDestroy();
            }
            routines.StopAll(component.get());
            // The slot is emptied, not erased: a pass over the registry may be running, and
            // erasing would shift the components it has yet to visit.
            components[component->registryIndex] = nullptr;
            componentsRemoved = true;
        }
    });
    // Takes the object from its parent or scene; the subtree is freed when `owned` goes out of
    // scope, after every OnDestroy above has run.
    std::unique_ptr<GameObject> owned =
        object->Parent() ? object->Parent()->Detach(object) : object->GetScene().Release(object);
}

std::unique_ptr<Scene> Engine::BuildScene(const std::string& name)
{
    auto scene = std::make_unique<Scene>(*this, name);
    scene->building = true;
    // Throws for an unknown name, so callers check the name first.
    builders.at(name)(*scene);
    scene->building = false;
    return scene;
}

void Engine::ActivateScene(std::unique_ptr<Scene> scene)
{
    // The old scene is emptied while it is still the active one, so its OnDestroy handlers see it
    // through ActiveScene.
    while (!active->roots.empty()) {
        DestroyNow(active->roots.back().get());
    }
    active = std::move(scene);
    ++scenesActivated;
    // Awake and OnEnable in creation order, so a controller created after the objects it
    // wires still sees every reference set.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        // A manager that keeps itself across loads moves to the persistent scene in its Awake;
        // the rest of its object still wakes here.
        const Scene* scene = component ? &component->owner->GetScene() : nullptr;
        // Passes over slots emptied by a destroy and components of a scene that still waits for
        // its activation, which must not wake yet.
        if (!component || (scene != active.get() && scene != persistent.get())) {
            continue;
        }
        GameObject& object = *component->owner;
        if (!object.ActiveInHierarchy()) {
            continue;
        }
        WakeAndEnable(*component);
    }
}

void Engine::RunStarts()
{
    if (!startsDue) {
        return;
    }
    // Whatever switches on during the pass notes it again, for the next frame to look at.
    startsDue = false;
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        // A component that is switched off keeps its flag at 0 and is looked at again once
        // startsDue is set. The flag is raised before Start, so Start runs once.
        if (component && !started[i] && component->IsActiveAndEnabled()) {
            started[i] = 1;
            component->Start();
        }
    }
}

void Engine::RunStarted(void (Component::*hook)())
{
    // Components added during the pass wait for the next frame, as their Start does.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!started[i]) {
            continue;
        }
        // A destroyed component keeps its start flag until CompactComponents runs, so the pointer
        // can be null here.
        Component* component = components[i];
        if (component && component->IsActiveAndEnabled()) {
            (component->*hook)();
        }
    }
}

void Engine::PerformSceneLoad()
{
    if (!pendingLoad.empty()) {
        // The request is cleared before the scene is activated, so a LoadScene called from an
        // Awake is kept for the next frame.
        std::string name = std::move(pendingLoad);
        pendingLoad.clear();
        ActivateScene(BuildScene(name));
    }
    // When both kinds of load are due, the named scene is activated first and this one then
    // replaces it.
    if (pendingAsync && pendingAsync->allowSceneActivation) {
        std::shared_ptr<AsyncSceneLoad> load = std::move(pendingAsync);
        ActivateScene(std::move(load->scene));
        load->done = true;
    }
}

void Engine::PerformDestroys()
{
    // Due objects are taken out of the list first: their OnDestroy may ask for more destroys.
    const double now = Time::GameTime();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < destroys.size(); ++i) {
        if (!destroys[i].object) {
            continue;
        }
        // With now at 5 and times 4, 6 and 5, the first and third are due; the one at 6 moves to
        // slot 0 and the list shrinks to one.
        if (destroys[i].time <= now) {
            dueDestroys.push_back(std::move(destroys[i].object));
        }
        else {
            destroys[kept++] = std::move(destroys[i]);
        }
    }
    destroys.resize(kept);
    for (const WeakRef<GameObject>& due : dueDestroys) {
        // An object listed twice, or already destroyed along with its parent, is gone by now and
        // is skipped.
        if (GameObject* object = due.Get()) {
            DestroyNow(object);
        }
    }
    dueDestroys.clear();
}

void Engine::CompactComponents()
{
    if (!componentsRemoved) {
        return;
    }
    componentsRemoved = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Closes the gaps and keeps the order: of A, null, C, the last moves from slot 2 to slot
        // 1, taking its start flag along and learning its new index.
        if (Component* component = components[i]) {
            component->registryIndex = kept;
            started[kept] = started[i];
            components[kept++] = component;
        }
    }
    components.resize(kept);
    started.resize(kept);
}

} // namespace engine
