/*
 * Drives coroutine routines through whole engine frames and checks when they resume, when they are
 * destroyed and what they ask of the next frame. The routines of Runner push a line to its trace
 * at each step, so a test starts one, runs a number of frames and compares the trace. The fixture
 * has already run one frame when a test begins, which is why frame numbers start at 1. The last
 * test uses components without a trace and reads FrameDemand after ReportDemand instead.
 */
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/frame_demand.h"
#include "engine/log.h"
#include "engine/time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> trace;
    bool flag = false;
    int guards = 0;

    struct Guard {
        int* counter;
        // Runs when the coroutine's frame is destroyed, finished or not, and so proves cleanup of
        // a routine stopped in mid-wait. It writes into the Runner, so the routine has to be
        // destroyed while its component is still alive.
        ~Guard() { ++*counter; }
    };

    Routine Waits()
    {
        trace.push_back("begin@" + std::to_string(Time::FrameCount()));
        co_await NextFrame();
        trace.push_back("next@" + std::to_string(Time::FrameCount()));
        co_await WaitSeconds(0.5);
        trace.push_back("half@" + std::to_string(Time::FrameCount()));
        co_await WaitUntil([this] { return flag; });
        trace.push_back("flag@" + std::to_string(Time::FrameCount()));
    }

    // The name is taken by value so that the coroutine frame keeps its own copy, still valid after
    // the suspension.
    Routine Child(std::string name)
    {
        trace.push_back(name + ".begin");
        co_await NextFrame();
        trace.push_back(name + ".end");
    }

    Routine Parent()
    {
        trace.push_back("parent.begin");
        co_await Child("child");
        trace.push_back("parent.after");
        co_await Child("instant-looking");
        trace.push_back("parent.end");
    }

    Routine Guarded()
    {
        Guard guard{&guards};
        trace.push_back("guarded.begin");
        co_await WaitSeconds(10);
        trace.push_back("guarded.resumed");
    }

    Routine StopsItself()
    {
        trace.push_back("self.begin");
        StopAllRoutines();
        // Stopping does not unwind the running body: it goes on to the next co_await and is not
        // resumed from there.
        trace.push_back("self.continues-to-suspension");
        co_await NextFrame();
        trace.push_back("self.never");
    }

    Routine EveryFrame()
    {
        while (true) {
            co_await NextFrame();
            trace.push_back("routine");
        }
    }

    Routine Loads()
    {
        co_await NextFrame();
        GetEngine().LoadScene("Other");
        // Still touches the component after LoadScene, so the old scene has to outlive this step;
        // the switch can only come later.
        trace.push_back("asked");
        co_await NextFrame();
        trace.push_back("never");
    }
};

class HookRunner : public Runner {
protected:
    void Update() override { trace.push_back("update"); }
    void LateUpdate() override { trace.push_back("late"); }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.RegisterScene("S",
                             [](Scene& scene) { scene.CreateObject("o")->AddComponent<Runner>(); });
        engine.RegisterScene("Other", [](Scene& scene) { scene.CreateObject("p"); });
        engine.LoadSceneNow("S");
        engine.RunFrame(dt);
        // The pointer belongs to scene "S". Tests that destroy the object or load "Other" must not
        // use it after that.
        runner = engine.Find("o")->GetComponent<Runner>();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            engine.RunFrame(dt);
        }
    }
    const float dt = 1.0f / 60;
    Engine engine;
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, WaitsResumeOnTheRightFrames)
{
    runner->StartRoutine(runner->Waits());
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"begin@1"})) << "runs at once";
    Frames(1);
    EXPECT_EQ(runner->trace.back(), "next@2");
    // The 0.5 s wait begins on frame 2, and 30 frames of 1/60 s end it on frame 32. Five more
    // frames reach 37 with the flag still false, so the trace stays at three entries; setting the
    // flag lets frame 38 finish the routine.
    Frames(30);
    EXPECT_EQ(runner->trace.back(), "half@32") << "0.5 s at 60 frames a second is 30 frames";
    Frames(5);
    EXPECT_EQ(runner->trace.size(), 3u);
    runner->flag = true;
    Frames(1);
    EXPECT_EQ(runner->trace.back(), "flag@38");
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn)
{
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"parent.begin", "child.begin"}));
    Frames(1);
    // The end of the child, the parent's next step and the start of the second child all fall in
    // one frame: a finished child hands control back without costing the parent a frame.
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"parent.begin", "child.begin", "child.end",
                                                       "parent.after", "instant-looking.begin"}));
    Frames(1);
    EXPECT_EQ(runner->trace.back(), "parent.end");
}

TEST_F(RoutineTest, DeactivatingTheObjectDestroysTheRoutineAndRunsItsGuards)
{
    runner->StartRoutine(runner->Guarded());
    Frames(3);
    runner->Owner().SetActive(false);
    EXPECT_EQ(runner->guards, 1);
    runner->Owner().SetActive(true);
    // 700 frames are about 11.7 s, longer than the 10 s wait, so a routine that had survived would
    // have added "guarded.resumed". Reactivating the object does not bring it back.
    Frames(700);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"guarded.begin"}));
}

TEST_F(RoutineTest, DestroyingTheObjectMidWaitMeansTheRoutineNeverResumes)
{
    runner->StartRoutine(runner->Guarded());
    engine.Destroy(&runner->Owner());
    Frames(1);
    // Asks the engine rather than the runner, whose object was given to Destroy.
    EXPECT_EQ(engine.Routines().Count(), 0u);
    Frames(700);
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthers)
{
    RoutineHandle first = runner->StartRoutine(runner->Guarded());
    runner->StartRoutine(runner->Waits());
    runner->StopRoutine(first);
    EXPECT_EQ(runner->guards, 1);
    Frames(1);
    EXPECT_EQ(runner->trace.back(), "next@2");
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextSuspension)
{
    runner->StartRoutine(runner->StopsItself());
    Frames(2);
    EXPECT_EQ(runner->trace,
              (std::vector<std::string>{"self.begin", "self.continues-to-suspension"}));
}

TEST_F(RoutineTest, SceneLoadFromARoutineHappensBetweenFramesAndNothingDangles)
{
    runner->StartRoutine(runner->Loads());
    Frames(1);
    EXPECT_EQ(engine.ActiveScene().Name(), "Other");
    EXPECT_EQ(engine.Routines().Count(), 0u);
    Frames(3);
}

TEST_F(RoutineTest, RoutinesResumeAfterEveryUpdateAndBeforeLateUpdate)
{
    auto* hooks = engine.ActiveScene().CreateObject("hooks")->AddComponent<HookRunner>();
    // EveryFrame suspends before its first push, so starting it leaves the trace empty and both
    // frames show the full order.
    hooks->StartRoutine(hooks->EveryFrame());
    Frames(2);
    EXPECT_EQ(hooks->trace,
              (std::vector<std::string>{"update", "routine", "late", "update", "routine", "late"}));
}

TEST_F(RoutineTest, InactiveComponentCannotStartARoutine)
{
    runner->Owner().SetActive(false);
    LogCapture capture;
    EXPECT_FALSE(runner->StartRoutine(runner->Waits()));
    EXPECT_EQ(capture.Entries().size(), 1u);
    // The empty trace also shows that calling Waits() only creates the routine; its body first
    // runs inside a successful StartRoutine.
    EXPECT_TRUE(runner->trace.empty());
}

} // namespace

namespace {

class Waiter : public engine::Component {
public:
    engine::Routine Seconds(double seconds) { co_await engine::WaitSeconds(seconds); }
    engine::Routine EveryFrame()
    {
        while (true) {
            co_await engine::NextFrame();
        }
    }
};

// After a frame the engine says what the next ones need: nothing once every wait is timed (the
// earliest end of a wait, or of a delayed destroy, is when to wake), the next frame as long as a
// routine looks every frame or a component has yet to start.
TEST(FrameDemandTest, TheFrameSaysWhenSomethingIsNextDue)
{
    // This local may share its name with the namespace: lookup before "::" ignores variables, so
    // engine::FrameDemand still resolves.
    engine::Engine engine;
    Waiter* waiter = nullptr;
    engine::GameObject* doomed = nullptr;
    engine.RegisterScene("Test", [&](engine::Scene& scene) {
        waiter = scene.CreateObject("waiter")->AddComponent<Waiter>();
        doomed = scene.CreateObject("doomed");
    });
    engine.LoadSceneNow("Test");
    engine.RunFrame(0.1f);
    engine.RunFrame(0.1f);
    engine.ReportDemand();
    EXPECT_FALSE(engine::FrameDemand::NextFrameWanted());
    EXPECT_FALSE(engine::FrameDemand::EarliestTime());

    waiter->StartRoutine(waiter->Seconds(2));
    waiter->StartRoutine(waiter->Seconds(0.5));
    engine.Destroy(doomed, 3);
    engine.RunFrame(0.1f);
    engine.ReportDemand();
    EXPECT_FALSE(engine::FrameDemand::NextFrameWanted());
    ASSERT_TRUE(engine::FrameDemand::EarliestTime());
    // Of the 2 s wait, the 0.5 s wait and the destroy after 3 s, the 0.5 s wait ends first and
    // sets the time, 0.6. Timed waits alone do not ask for the next frame.
    EXPECT_NEAR(*engine::FrameDemand::EarliestTime(), 0.1 + 0.5, 1e-6);

    const engine::RoutineHandle looping = waiter->StartRoutine(waiter->EveryFrame());
    engine.RunFrame(0.1f);
    engine.ReportDemand();
    EXPECT_TRUE(engine::FrameDemand::NextFrameWanted());
    // With the looping routine gone only timed work is left, so the demand for the next frame must
    // drop again.
    waiter->StopRoutine(looping);
    engine.RunFrame(0.1f);
    engine.ReportDemand();
    EXPECT_FALSE(engine::FrameDemand::NextFrameWanted());

    // Made after the frame's starts, as a routine or an Update would: it starts on the next one.
    engine.ActiveScene().CreateObject("late")->AddComponent<Waiter>();
    engine.ReportDemand();
    EXPECT_TRUE(engine::FrameDemand::NextFrameWanted());
    engine.RunFrame(0.1f);
    engine.ReportDemand();
    EXPECT_FALSE(engine::FrameDemand::NextFrameWanted());
}

} // namespace
