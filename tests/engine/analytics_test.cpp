#include "engine/analytics.h"
#include "engine/memory_analytics_service.h"

#include <gtest/gtest.h>

namespace {

// Events sent while no service is installed go nowhere: not to a service that was installed
// before, nor to one installed after.
TEST(AnalyticsTest, ScopesInstallTheirServiceAndRestoreThePreviousOne)
{
    ASSERT_EQ(engine::Analytics::Service(), nullptr);
    engine::Analytics::Send("before_any_scope", {{"n", 1}});
    engine::MemoryAnalyticsService outer;
    engine::MemoryAnalyticsService inner;
    {
        engine::AnalyticsScope outerScope(outer);
        {
            engine::AnalyticsScope innerScope(inner);
            engine::Analytics::Send("inner_event", {{"aciertos", 3}});
        }
        engine::Analytics::Send("outer_event");
    }
    EXPECT_EQ(engine::Analytics::Service(), nullptr);
    engine::Analytics::Send("after_the_scopes");

    ASSERT_EQ(inner.Events().size(), 1u);
    EXPECT_EQ(inner.Events()[0].name, "inner_event");
    EXPECT_EQ(inner.Events()[0].params, (engine::AnalyticsParameters{{"aciertos", 3}}));
    ASSERT_EQ(outer.Events().size(), 1u);
    EXPECT_EQ(outer.Events()[0].name, "outer_event");
    EXPECT_TRUE(outer.Events()[0].params.empty());
}

} // namespace
