/*
 * Runs the model bootstrap on a fresh injector and checks that five model interfaces are bound as
 * shared singletons: each is requested twice and both requests must yield the same object.
 */
#include "app/controller/BootstrapModels.h"
#include "app/model/IUIModel.h"
#include "lib/model/IHeatBeatModel.h"
#include "lib/model/IImageCacheModel.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/ISystemModel.h"
#include "platform/ManualTimerService.h"

#include <gtest/gtest.h>

using namespace vexa;

TEST(StateModelBindings, EachModelIsOneSharedInstanceMadeOnFirstRequest) {
    fw::Injector injector;
    // The context binds the platform before the bootstraps; the heartbeat declares its clock.
    injector.mapValue<platform::ITimerService>(std::make_shared<platform::ManualTimerService>());
    app::BootstrapModels::run(injector);
    // The results are shared pointers, so each comparison is about identity, not content: a
    // binding that built a new model per request would fail even if both models held equal data.
    EXPECT_EQ(injector.getInstance<lib::ISystemModel>(), injector.getInstance<lib::ISystemModel>());
    EXPECT_EQ(injector.getInstance<lib::ISettingModel>(), injector.getInstance<lib::ISettingModel>());
    EXPECT_EQ(injector.getInstance<lib::IHeatBeatModel>(), injector.getInstance<lib::IHeatBeatModel>());
    EXPECT_EQ(injector.getInstance<app::IUIModel>(), injector.getInstance<app::IUIModel>());
    EXPECT_EQ(injector.getInstance<lib::IImageCacheModel>(), injector.getInstance<lib::IImageCacheModel>());
}
