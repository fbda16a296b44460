/*
 * Builds a scene with a clipping mask and a switched-off drawing layer, dumps it as JSON and
 * checks which graphics the dump calls visible. The fixture loads the scene before each test.
 * Visible takes a new dump at every call, so a change to a component shows in the next check.
 */
#include "engine/draw_layer.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/object_tree_dump.h"
#include "engine/rect_mask.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace engine;

namespace {

// Whether the dump calls the graphic at `path` visible.
bool Visible(Engine& engine, const std::string& path)
{
    std::istringstream dump(ObjectTreeDump::ToJson(engine));
    // Relies on the dump keeping an object's path and its visible flag on one line. The closing
    // quote stops a longer path from matching.
    for (std::string line; std::getline(dump, line);) {
        if (line.find("\"path\":\"" + path + "\"") != std::string::npos) {
            return line.find("\"visible\":true") != std::string::npos;
        }
    }
    // An absent path fails the test here; otherwise its false would pass for "not visible".
    ADD_FAILURE() << "no " << path << " in the dump";
    return false;
}

// A window 400 tall on a column of three items; the second is half in, the third out. The
// first sits under a drawing layer that is switched off.
class ObjectTreeDumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.RegisterScene("Clip", [](Scene& scene) {
            GameObject* window = scene.CreateObject("window");
            window->Transform().Place({0, 0}, {0, 100}, {600, 400});
            window->AddComponent<RectMask>();
            GameObject* hidden = window->AddChild("hidden");
            hidden->Transform().Stretch();
            hidden->AddComponent<DrawLayer>()->SetEnabled(false);
            hidden->AddChild("first")->Transform().Place({0, 0}, {0, 0}, {600, 200});
            // Measured in the window, this spans 300 to 500 against a height of 400, so 100 of its
            // 200 show; the third spans 500 to 700 and misses the mask.
            window->AddChild("second")->Transform().Place({0, 0}, {0, 300}, {600, 200});
            window->AddChild("third")->Transform().Place({0, 0}, {0, 500}, {600, 200});
            for (const char* path : {"hidden/first", "second", "third"}) {
                window->Find(path)->AddComponent<Image>();
            }
        });
        engine.LoadSceneNow("Clip");
    }

    Engine engine;
};

TEST_F(ObjectTreeDumpTest, WhatTheRendererWouldNotDrawIsNotVisible)
{
    EXPECT_TRUE(Visible(engine, "window/second")) << "half inside the mask";
    EXPECT_FALSE(Visible(engine, "window/third")) << "wholly outside the mask";
    EXPECT_FALSE(Visible(engine, "window/hidden/first")) << "under a layer switched off";
    engine.Find("window")->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_TRUE(Visible(engine, "window/third")) << "nothing clips it any more";
}

} // namespace
