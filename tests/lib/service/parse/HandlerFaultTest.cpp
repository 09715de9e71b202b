/*
 * Sends two chat frames to a bus whose first listener throws on the first of them, and checks that
 * the fault stays with that listener. The frames go in through wire.receive and come out as
 * PACK_CHAT_RECEIVE events; both listeners write to one shared list, whose order shows who ran and
 * when.
 */
#include "lib/events/packer/chat/PackChatEvent.h"
#include "support/LogCapture.h"
#include "support/PacketRecorder.h"
#include "support/QtMessageCapture.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vexa;
using namespace vexa::lib;

namespace {

QByteArray chatFrame(int userId, const QString& content) {
    test::WireBytes w = test::commandHeader(userId, 1);
    w.i32(userId).i32(0).utf(QStringLiteral("n")).utf(content).i32(0).utf(QStringLiteral("1"));
    return w.frame(1, 5, 1);
}

} // namespace

TEST(HandlerFault, AHandlerThatThrowsIsNotADecodeFailureAndTheOthersStillRun) {
    test::LogCapture log;
    test::QtMessageCapture messages;
    test::PacketRecorder wire;
    QStringList heard;
    wire.bus.addEventListener(PackChatEvent::PACK_CHAT_RECEIVE, [&](const fw::Event& e) {
        const QString content = static_cast<const PackChatEvent&>(e).obj.content;
        // Noted before the throw, so first:a proves that this listener was reached.
        heard << "first:" + content;
        if (content == "a") throw std::runtime_error("view model broke");
    });
    wire.bus.addEventListener(PackChatEvent::PACK_CHAT_RECEIVE, [&](const fw::Event& e) {
        heard << "second:" + static_cast<const PackChatEvent&>(e).obj.content;
    });

    wire.receive(chatFrame(1, QStringLiteral("a")) + chatFrame(2, QStringLiteral("b")));
    EXPECT_EQ(heard, QStringList({"first:a", "second:a", "first:b", "second:b"}))
        << "the frame's other handler and the next frame were not skipped";
    EXPECT_EQ(messages.count("listener of " + PackChatEvent::PACK_CHAT_RECEIVE + ": view model broke"), 1)
        << messages.lines.join('\n').toStdString();
    // The fault is reported once, as a Qt message naming the event. The decoding log must stay
    // silent, or a broken listener would look like a bad frame.
    EXPECT_EQ(log.indexOf("failed"), -1) << log.lines.join('\n').toStdString();
    EXPECT_EQ(log.indexOf("malformed"), -1);
}
