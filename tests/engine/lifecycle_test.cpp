/*
 * Records every lifecycle call made on test components and compares the sequence with the one
 * expected, through scene loads, activation, destruction and scene changes. The recorders append
 * to one global list, which tests clear midway to look only at what a later step causes. Some
 * calls come at once from the switch or load that causes them, others only when a frame is run, so
 * where RunFrame stands in a test matters.
 */
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Global because the recorders are created and destroyed by the engine and may outlive a test's
// local variables.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag(std::move(tag)) {}
    std::string tag;

protected:
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Cleared before a test and not after it: the engine member is destroyed once the test body is
    // over, and whatever its components record then must not reach the next test.
    void SetUp() override { g_calls.clear(); }
    Engine engine;
};

// Awake and OnEnable come as a pair for each component, parent before child. In the frame the
// phases are separate: every Start precedes the first Update, and every Update the first
// LateUpdate. The hidden object was switched off before it got its component, so it appears in
// neither list.
TEST_F(LifecycleTest, SceneComponentsAwakeAfterTheBuilderInCreationOrderAndStartOnTheFirstFrame)
{
    engine.RegisterScene("Tree", [](Scene& scene) {
        GameObject* root = scene.CreateObject("root");
        root->AddComponent<Recorder>("root");
        GameObject* child = root->AddChild("child");
        child->AddComponent<Recorder>("child");
        GameObject* hidden = root->AddChild("hidden");
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>("hidden");
        EXPECT_TRUE(g_calls.empty()) << "no lifecycle call while the scene is being built";
    });
    engine.LoadSceneNow("Tree");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                                 "child.OnEnable"}));
    g_calls.clear();
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update",
                                        "root.LateUpdate", "child.LateUpdate"}));
}

// Only the root is switched, yet the child's component hears of it. The frame in between adds no
// Start or Update, which shows that an inactive subtree is skipped, and the calls come without
// waiting for a frame.
TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationEnablesWithoutASecondAwake)
{
    engine.RegisterScene("Tree", [](Scene& scene) {
        GameObject* root = scene.CreateObject("root");
        root->AddChild("child")->AddComponent<Recorder>("child");
    });
    engine.LoadSceneNow("Tree");
    GameObject* root = engine.Find("root");
    g_calls.clear();
    root->SetActive(false);
    engine.RunFrame(1.0f / 60);
    root->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedToAnInactiveObjectAwakesWhenFirstActivated)
{
    engine.RegisterScene("Empty", [](Scene&) {});
    engine.LoadSceneNow("Empty");
    GameObject* object = engine.ActiveScene().CreateObject("late");
    object->SetActive(false);
    object->AddComponent<Recorder>("late");
    // The object was already inactive when the component was added, so even Awake is held back.
    // SetActive then makes both calls itself, with no frame run.
    EXPECT_TRUE(g_calls.empty());
    object->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
}

// The frame keeps what is active and what has started from frame to frame: a switch made after
// many quiet frames, deep in the tree, on the component alone or on an object woken but never
// started, still counts at the next frame.
TEST_F(LifecycleTest, SwitchesAfterQuietFramesStartAndStopTheRightComponents)
{
    Recorder* muted = nullptr;
    engine.RegisterScene("Tree", [&muted](Scene& scene) {
        GameObject* root = scene.CreateObject("root");
        muted = root->AddComponent<Recorder>("muted");
        // Switches off the component and not its object. It is still awakened at load, which is
        // why the expected list has muted.OnEnable but no muted.Awake.
        muted->SetEnabled(false);
        GameObject* mid = root->AddChild("mid");
        mid->AddComponent<Recorder>("mid");
        GameObject* leaf = mid->AddChild("leaf");
        leaf->SetActive(false);
        leaf->AddComponent<Recorder>("leaf");
        scene.CreateObject("sleeper")->AddComponent<Recorder>("sleeper");
    });
    engine.LoadSceneNow("Tree");
    GameObject* sleeper = engine.Find("sleeper");
    // Switched off after the load but before the first frame, so it has been awakened and still
    // has its Start to come.
    sleeper->SetActive(false);
    GameObject* root = engine.Find("root");
    GameObject* mid = engine.Find("root/mid");
    GameObject* leaf = engine.Find("root/mid/leaf");
    // Lets the frame settle on what is active and started, so that the switches below have to
    // update a state already in use.
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame(1.0f / 60);
    }
    // Switches the whole tree off and on again around a frame. The leaf must stay inactive
    // afterwards, because an object is active only if its own switch and those of all its
    // ancestors are on.
    root->SetActive(false);
    EXPECT_FALSE(mid->ActiveInHierarchy());
    engine.RunFrame(1.0f / 60);
    root->SetActive(true);
    EXPECT_TRUE(mid->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "its own switch is still off";
    engine.RunFrame(1.0f / 60);
    // From here each switch is followed by a frame: the leaf wakes and starts, then muted is
    // enabled and starts, then the sleeper comes on while mid goes off and takes the leaf with it.
    g_calls.clear();
    leaf->SetActive(true);
    engine.RunFrame(1.0f / 60);
    muted->SetEnabled(true);
    engine.RunFrame(1.0f / 60);
    sleeper->SetActive(true);
    mid->SetActive(false);
    engine.RunFrame(1.0f / 60);
    // Updates follow the order of the tree and not of activation: muted, enabled after the leaf,
    // still updates before mid and leaf because it sits on the root.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{
                  "leaf.Awake",       "leaf.OnEnable",    "leaf.Start",        "mid.Update",
                  "leaf.Update",      "mid.LateUpdate",   "leaf.LateUpdate",   "muted.OnEnable",
                  "muted.Start",      "muted.Update",     "mid.Update",        "leaf.Update",
                  "muted.LateUpdate", "mid.LateUpdate",   "leaf.LateUpdate",   "sleeper.OnEnable",
                  "mid.OnDisable",    "leaf.OnDisable",   "sleeper.Start",     "muted.Update",
                  "sleeper.Update",   "muted.LateUpdate", "sleeper.LateUpdate"}));
}
TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameOrAfterItsDelay)
{
    engine.RegisterScene("Tree", [](Scene& scene) {
        scene.CreateObject("now")->AddComponent<Recorder>("now");
        scene.CreateObject("later")->AddComponent<Recorder>("later");
    });
    engine.LoadSceneNow("Tree");
    engine.RunFrame(0.5f);
    // Weak references turn false once the object is gone, while the raw pointers from Find would
    // dangle.
    WeakRef<GameObject> now(engine.Find("now"));
    WeakRef<GameObject> later(engine.Find("later"));
    engine.Destroy(now.Get());
    // The delay counts in game time: two frames of 0.5 make up the 1.0, so the object outlives the
    // first and goes at the end of the second.
    engine.Destroy(later.Get(), 1.0f);
    EXPECT_TRUE(now) << "still there until the frame ends";
    engine.RunFrame(0.5f);
    EXPECT_FALSE(now);
    EXPECT_TRUE(later) << "half of its delay has passed";
    engine.RunFrame(0.5f);
    EXPECT_FALSE(later);
    // Guards against a delayed object being destroyed again on a later pass.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "later.OnDestroy"), 1);
}

TEST_F(LifecycleTest, SceneLoadReplacesTheSceneBetweenFramesAndKeepsPersistentObjects)
{
    engine.RegisterScene("A", [](Scene& scene) {
        scene.CreateObject("a")->AddComponent<Recorder>("a");
        scene.CreateObject("keeper")->AddComponent<Recorder>("keeper");
    });
    engine.RegisterScene("B", [](Scene& scene) { scene.CreateObject("b"); });
    engine.LoadSceneNow("A");
    // Only the keeper is marked, so "a" serves as the counterexample that must go with its scene.
    engine.DontDestroyOnLoad(engine.Find("keeper"));
    engine.LoadScene("B");
    EXPECT_EQ(engine.ActiveScene().Name(), "A") << "loads wait for the end of the frame";
    // Cleared after the request and before the frame, so that any OnDestroy found below comes from
    // the change of scene.
    g_calls.clear();
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(engine.ActiveScene().Name(), "B");
    EXPECT_EQ(engine.Find("a"), nullptr);
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "a.OnDestroy"), g_calls.end());
    EXPECT_EQ(std::find(g_calls.begin(), g_calls.end(), "keeper.OnDestroy"), g_calls.end());
}

TEST_F(LifecycleTest, UnknownSceneIsAnErrorLineAndTheSceneStays)
{
    engine.RegisterScene("A", [](Scene& scene) { scene.CreateObject("a"); });
    engine.LoadSceneNow("A");
    // In place before the request, so the line is caught whether it is written by the call or by
    // the frame that would carry out the load.
    LogCapture capture;
    engine.LoadScene("Nowhere");
    engine.RunFrame(1.0f / 60);
    EXPECT_TRUE(
        capture.Contains("Scene 'Nowhere' couldn't be loaded because it is not registered"));
    EXPECT_EQ(engine.ActiveScene().Name(), "A");
}

// Scene A has no recorder, so any entry in the list must come from B. That gives the empty check
// its meaning and lets the last line expect b.Awake as the first entry.
TEST_F(LifecycleTest, BackgroundLoadWaitsForActivationToBeAllowed)
{
    engine.RegisterScene("A", [](Scene& scene) { scene.CreateObject("a"); });
    engine.RegisterScene(
        "B", [](Scene& scene) { scene.CreateObject("b")->AddComponent<Recorder>("b"); });
    engine.LoadSceneNow("A");
    auto load = engine.LoadSceneAsync("B");
    // Must be set before the next frame, which would otherwise be free to activate the scene.
    load->allowSceneActivation = false;
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(engine.ActiveScene().Name(), "A");
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(g_calls.empty()) << "a held scene runs nothing";
    load->allowSceneActivation = true;
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(engine.ActiveScene().Name(), "B");
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(g_calls.front(), "b.Awake");
}

} // namespace
