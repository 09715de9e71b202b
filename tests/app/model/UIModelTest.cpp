/*
 * Checks the UI model first as a bare object, through its getters, setters and toggle, and then as
 * a singleton built by an injector on an event bus, where changes must also come out as events.
 * The second test adds its listeners before the first change, because it counts what it hears and
 * picks events by position.
 */
#include "app/model/UIModel.h"
#include "app/event/UIModelEvent.h"
#include "framework/EventDispatcher.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexa;
using namespace vexa::app;

TEST(UIModelStore, InitialValuesChatTypesAndHideFlag) {
    UIModel model;
    EXPECT_FALSE(model.showTeacherCamera() || model.screenIsRotation() || model.hideOrShow());
    EXPECT_TRUE(std::isnan(model.fileViewWidth()) && std::isnan(model.contentHeight()));
    EXPECT_TRUE(model.fileScaleStatus().isNull());
    EXPECT_TRUE(std::isnan(model.getFileScale(3))) << "a document never scaled";

    // Indexed by tool + 1, so that tool -1 reads slot 0: tool 2, for example, must give
    // expected[3], which is 3.
    const int expected[] = {0, 0, 2, 3, 4, 0};
    for (int tool = -1; tool <= 4; ++tool)
        EXPECT_EQ(model.getChatType(tool), expected[tool + 1]) << tool;
    EXPECT_EQ(model.getChatType(7), 0);

    model.hideOrShowChildren();
    EXPECT_TRUE(model.hideOrShow());
    model.hideOrShowChildren();
    EXPECT_FALSE(model.hideOrShow());

    model.setFileViewWidth(800);
    model.setContentWidth(1600);
    model.setShowTeacherCamera(true);
    EXPECT_EQ(model.fileViewWidth(), 800);
    EXPECT_EQ(model.contentWidth(), 1600);
    EXPECT_TRUE(model.showTeacherCamera());
}

TEST(UIModelStore, ScalesAndCabinetStatusRaiseEvents) {
    fw::EventDispatcher bus;
    fw::Injector injector(&bus);
    injector.mapSingletonOf<IUIModel, UIModel>();
    auto model = injector.getInstance<IUIModel>();
    // The listener gets each event only by reference during the dispatch, so it keeps clones to
    // look at afterwards.
    std::vector<std::unique_ptr<fw::Event>> heard;
    for (const QString& type : {UIModelEvent::FILE_SCALE_CHANGED, UIModelEvent::CABINET_VIEW_STATUS})
        bus.addEventListener(type, [&](const fw::Event& e) { heard.push_back(e.clone()); });

    model->setFileScale(12, 1.5);
    model->setFileScale(13, 0.5);
    model->updateCabinetViewStatus(2);
    EXPECT_EQ(model->getFileScale(12), 1.5);
    EXPECT_EQ(model->getFileScale(13), 0.5);

    // Two scale changes and one cabinet change, in that order, put the cabinet event at index 2.
    ASSERT_EQ(heard.size(), 3u);
    const auto& scaled = static_cast<const UIModelEvent&>(*heard[0]);
    EXPECT_EQ(scaled.type(), "com.events.model.UIModelEvent.fileScaleChanged");
    EXPECT_EQ(scaled.fileId, 12);
    EXPECT_EQ(scaled.scale, 1.5);
    const auto& cabinet = static_cast<const UIModelEvent&>(*heard[2]);
    EXPECT_EQ(cabinet.type(), "com.events.model.UIModelEvent.cabinetViewStatus");
    EXPECT_EQ(cabinet.value.toDouble(), 2);
}
