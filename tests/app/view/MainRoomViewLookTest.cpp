#include "app/view/MainRoomView.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "support/ClientHarness.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace vexa;

TEST(MainRoomViewLook, ShowsTheAlertOverTheRoomAndAnswersATap) {
    test::ClientHarness client({}, true);
    client.window.show();
    client.start();
    auto* room = client.findView<app::MainRoomView>();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->look(), nullptr) << "the room screen's look loaded";

    int cancels = 0;
    auto vo = std::make_shared<lib::AlertVO>();
    vo->title = QStringLiteral("提示");
    vo->depictStr = QStringLiteral("确定退出？");
    vo->typeArr = {lib::AlertBtnVO(lib::AlertConstants::BUTTON_CONFIRM),
                   lib::AlertBtnVO(lib::AlertConstants::BUTTON_CANCEL, [&] { ++cancels; })};
    client.context().bus().dispatchEvent(lib::AlertEvent(lib::AlertEvent::OPEN, vo));
    EXPECT_TRUE(room->alertVisible());
    EXPECT_EQ(room->alertTitle(), vo->title);
    EXPECT_EQ(room->alertText(), vo->depictStr);
    EXPECT_EQ(room->alertButtons().size(), 2);

    QImage image = client.window.grabWindow();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QDir(VEXA_BUILD_DIR).filePath("room-alert.png")));

    room->tapAlertButton(1); // what the look calls for the second button
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(room->alertVisible());
}
