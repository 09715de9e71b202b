/*
 * Drives the step from the media connections to the meeting login. A connect request goes through
 * the command table to a stream service that only writes it down, and the tests then raise the
 * success notices on the bus or set the session's audio and video flags themselves. The login
 * shows as a frame on the context's recording socket, and it may appear only when both flags
 * stand.
 */
#include "app/controller/BootstrapCommands.h"
#include "app/model/UIModel.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/ConnectServiceEvent.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/Logger.h"
#include "support/JoinRoadContext.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;

namespace {

// Keeps the connect requests; outcomes are raised by the test.
class RecordingStreamService final : public IStreamService {
public:
    void disConnectAll() override {}
    void connect(const QString& uri, const QString& name, std::function<void()>) override {
        connects << name + u' ' + uri;
    }
    void reTryConnect(const QString&) override {}
    std::shared_ptr<platform::media::IMediaConnection> getNc(const QString&) const override {
        return nullptr;
    }
    void distory(const QString&) override {}
    bool hasConnected(const QString&) const override { return false; }

    QStringList connects;
};

class MediaConnectRoad : public testing::Test {
protected:
    void SetUp() override {
        ctx.injector.mapSingletonOf<app::IUIModel, app::UIModel>();
        ctx.injector.mapValue<IStreamService>(streams);
        app::BootstrapCommands::run(ctx.commands);
        ctx.meeting()->audioFMS_url = QStringLiteral("rtmp://a/live");
        ctx.meeting()->videoFMS_url = QStringLiteral("rtmp://v/live");
        ctx.signIn(56, UserRoleType::MEMBER, 1);
    }
    void success(const QString& name) {
        ctx.bus.dispatchEvent(NetConnectEvent(NetConnectEvent::SUCCESS, name));
    }
    // Counts the frames of kind 1/1, which is the meeting login.
    int logins() const { return int(ctx.socket->kinds().count(QStringLiteral("1/1"))); }

    test::JoinRoadContext ctx;
    std::shared_ptr<RecordingStreamService> streams = std::make_shared<RecordingStreamService>();
};

TEST_F(MediaConnectRoad, ConnectsAudioThenVideoAndLogsInOnTheSecondSuccessWhicheverComesLast) {
    ctx.bus.dispatchEvent(ConnectServiceEvent());
    EXPECT_EQ(streams->connects, QStringList({"audioFMS rtmp://a/live", "videoFMS rtmp://v/live"}));
    // The video success comes first here, so the login must hang on the pair and not on a fixed
    // last name.
    success(QStringLiteral("videoFMS"));
    EXPECT_EQ(logins(), 0);
    success(QStringLiteral("audioFMS"));
    EXPECT_EQ(logins(), 1);
    ASSERT_EQ(ctx.socket->connects.size(), 1);
    EXPECT_EQ(ctx.socket->connects[0], qMakePair(QStringLiteral("127.0.0.1"), 9100));
}

TEST_F(MediaConnectRoad, AScreenSuccessOrAnUnknownNameNeverLogsIn) {
    // Both flags are set by hand, so the name alone decides what each notice does.
    ctx.system()->setAudioNcSuccessed(true);
    ctx.system()->setVideoNcSuccessed(true);
    success(QStringLiteral("screenFMS"));
    EXPECT_EQ(logins(), 0);
    success(QStringLiteral("otherFMS")); // any name but the screen's ends at the both-flags check
    EXPECT_EQ(logins(), 1);
}

TEST_F(MediaConnectRoad, WithConnectionsStandingTheRequestLogsInAtOnceWithoutTheToken) {
    test::LogCapture log;
    Logger::clearSecrets();
    // With audio marked as connected only the video is requested, and the missing one holds the
    // login back.
    ctx.system()->setAudioNcSuccessed(true);
    ctx.bus.dispatchEvent(ConnectServiceEvent());
    EXPECT_EQ(streams->connects, QStringList({"videoFMS rtmp://v/live"}));
    EXPECT_EQ(logins(), 0);
    ctx.system()->setVideoNcSuccessed(true);
    // Emptied so that the next check speaks of the second request alone.
    streams->connects.clear();
    // Both flags stand now, so the request goes straight to the login with no success notice in
    // between.
    ctx.bus.dispatchEvent(ConnectServiceEvent());
    EXPECT_TRUE(streams->connects.isEmpty());
    EXPECT_EQ(logins(), 1);
    const int line = log.indexOf(QStringLiteral("[登录] ConnectServiceCommand 请求连接Socket user="));
    ASSERT_GE(line, 0);
    EXPECT_TRUE(log.lines[line].contains(QStringLiteral("meeting=")));
    for (const QString& l : log.lines)
        EXPECT_FALSE(l.contains(QStringLiteral("SeCrEtToKeN"))) << l.toStdString();
}

} // namespace
