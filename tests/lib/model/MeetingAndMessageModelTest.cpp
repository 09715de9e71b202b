/*
 * Checks that the meeting model returns the record set last, and that the message model turns a
 * user and a text id into a marquee event whose text comes from the language table.
 */
#include "lib/events/MessageEvent.h"
#include "lib/model/MeetingModel.h"
#include "lib/model/MessageModel.h"
#include "lib/utils/LanguageUtil.h"

#include "support/SessionContext.h"

#include <QDomDocument>
#include <gtest/gtest.h>

using namespace vexa::lib;
using vexa::test::EventRecorder;
using vexa::test::SessionContext;

TEST(MeetingModel, TheRecordSetLastIsCurrent) {
    MeetingModel model;
    EXPECT_EQ(model.meetingVO(), nullptr);
    auto a = std::make_shared<MeetingVO>();
    a->meetingId = QStringLiteral("a");
    auto b = std::make_shared<MeetingVO>();
    b->meetingId = QStringLiteral("b");
    model.setMeetingVO(a);
    model.setMeetingVO(b);
    EXPECT_EQ(model.meetingVO(), b);
    model.setMeetingVO(a);
    EXPECT_EQ(model.meetingVO(), a);
    // Same id as the first record but a different object. The comparison is by pointer, so the new
    // record must replace the old one.
    auto a2 = std::make_shared<MeetingVO>();
    a2->meetingId = QStringLiteral("a");
    model.setMeetingVO(a2);
    EXPECT_EQ(model.meetingVO(), a2);
}

TEST(MessageModel, MarqueeCarriesTheUserAndTheTextLookedUpAtPosting) {
    QDomDocument doc;
    doc.setContent(QStringLiteral("<root><content id=\"536\" str=\"掉线了:(\"/></root>"));
    // The table is loaded before sending because the text is looked up at that moment.
    LanguageUtil::getInstance().initData(doc);

    SessionContext ctx;
    ctx.injector.mapSingletonOf<IMessageModel, MessageModel>();
    EventRecorder heard(ctx.bus, {MessageEvent::MARQUEE});
    UserVO user;
    user.userId = 12;
    user.nickName = QStringLiteral("小明");
    ctx.injector.getInstance<IMessageModel>()->sendMarqueeMsg(user, 536);
    // An id that is not in the table still raises a notice, with a null text.
    ctx.injector.getInstance<IMessageModel>()->sendMarqueeMsg(user, 999999);

    const auto notices = heard.all<MessageEvent>(MessageEvent::MARQUEE);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0]->msgVo.userId, 12);
    EXPECT_EQ(notices[0]->msgVo.userName, QStringLiteral("小明"));
    EXPECT_EQ(notices[0]->msgVo.msg, QStringLiteral("掉线了:("));
    // The text id 536 is not copied into the message.
    EXPECT_EQ(notices[0]->msgVo.id, 0);
    EXPECT_TRUE(notices[1]->msgVo.msg.isNull());
}
