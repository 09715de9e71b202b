#include "app/view/MainRoomView.h"
#include "app/view/MarqueeView.h"
#include "app/view/WaitingView.h"
#include "lib/model/IUserModel.h"
#include "platform/Invocation.h"
#include "platform/media/MediaNotices.h"
#include "support/ClassLink.h"
#include "support/ClientHarness.h"
#include "support/FakedOutside.h"
#include "support/NoOutsideNetwork.h"
#include "support/Pixels.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ClassroomScenario.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/media/FakeMediaConnection.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

constexpr int OWN_ID = 30001; // apart from the students' ids (2001 on)
constexpr int STUDENTS = 10000;
// The teacher, the students and the own participant.
constexpr int CLASS = STUDENTS + 2;

// The whole client joined to a class of ten thousand (the students in group room 2) as a member of
// the main room: the notice strip rests on the head count once the room list has come.
class HeadCountScreen : public testing::Test, protected FakedOutside {
protected:
    void SetUp() override {
        client = startClient();
        ASSERT_TRUE(server.listening());
        auto scenario = ClassroomScenario::standardClass(1, 1, STUDENTS);
        scenario.users << ClassroomUser::member(OWN_ID, QStringLiteral("student"), QStringLiteral("学生"),
                                                4 | 2);
        server.serveClass(scenario);
        const QString url = classLink(QStringLiteral("305"), OWN_ID, QStringLiteral("1700000000000"),
                                      QStringLiteral("rtmp://127.0.0.1:1/live"), server.port());
        client->context().injector().getInstance<platform::Invocation>()->invoke({url});
        ASSERT_TRUE(spinUntil([&] { return media->connections.size() >= 2; }));
        for (auto* c : media->connections)
            c->emitStatus(platform::media::ConnectionStatus::Succeeded);
        auto* waiting = client->findView<app::WaitingView>();
        ASSERT_TRUE(waiting);
        ASSERT_TRUE(spinUntil([&] { return !waiting->isVisible(); }, 20000));
        auto* room = client->findView<app::MainRoomView>();
        ASSERT_TRUE(room);
        marquee = room->marquee();
        ASSERT_TRUE(marquee);
    }
    void TearDown() override {
        client.reset();
        keepOutsideAddressesOnLoopback();
    }

    struct Drawn {
        QImage shot;
        QRect box;
    };
    // The window once the head count shows `text` and has come to rest in the band; a null shot
    // when it never did.
    Drawn settledCount(const QString& text) {
        Drawn last;
        const bool settled = spinUntil(
            [&] {
                // The own arrival scrolls by first; the ticker's clock is the test's.
                if (marquee->running()) fakes.timers->advance(500);
                if (marquee->labelText() != text || marquee->running()) return false;
                const QRect label = client->itemRect(QStringLiteral("marqueeCount"));
                const QRect band = client->itemRect(QStringLiteral("marqueeContent"));
                // Slid into the band (its place is written back when the slide ends); what shows of
                // it is what the band does not clip.
                if (label.isEmpty() || qAbs(label.center().y() - band.center().y()) > 3) return false;
                const QRect box = label & band;
                const QImage shot = client->grab();
                // Two equal pictures in a row: the label has stopped sliding.
                const bool still =
                    !last.shot.isNull() && box == last.box && shot.copy(box) == last.shot.copy(box);
                last = {shot, box};
                return still;
            },
            10000);
        if (!settled) return {};
        pixels::save(last.shot, QStringLiteral("head-count-%1.png").arg(text.section(QLatin1Char(':'), -1)));
        return last;
    }

    ScriptedClassroomServer server;
    std::unique_ptr<ClientHarness> client;
    app::MarqueeView* marquee = nullptr;
};

TEST_F(HeadCountScreen, TheStripShowsTheClassOfTenThousandAndADropOutChangesTheDrawnNumber) {
    EXPECT_EQ(client->context().injector().getInstance<lib::IUserModel>()->getMeetingUserNum(), CLASS);
    const Drawn before = settledCount(QStringLiteral("当前的人数:%1").arg(CLASS));
    ASSERT_FALSE(before.shot.isNull()) << marquee->labelText().toStdString();
    EXPECT_TRUE(pixels::differsFromBackground(before.shot, before.box, 0.03)) << "the count is drawn";

    // A student of the group room drops out of the meeting: no notice scrolls here, the count follows.
    server.send(ClassroomFrameWriter::command(1, 3, 2001 + STUDENTS / 2, 2, {}));
    const Drawn after = settledCount(QStringLiteral("当前的人数:%1").arg(CLASS - 1));
    ASSERT_FALSE(after.shot.isNull()) << marquee->labelText().toStdString();
    EXPECT_TRUE(pixels::differsFromBackground(after.shot, after.box, 0.03));
    EXPECT_NE(after.shot.copy(after.box), before.shot.copy(before.box)) << "the drawn digits changed";
}

} // namespace
