// An animation clip and a slide show on the room's document panel, from the teacher's document states
// over the client's socket (the scripted classroom server) and their files from a loopback HTTP
// server: each shows the teacher's page and follows him to his step.
#include "app/view/DocumentContainerView.h"
#include "app/view/LoadingView.h"
#include "app/view/MainRoomView.h"
#include "app/view/TopView.h"
#include "lib/constants/FileStatus.h"
#include "lib/constants/FileType.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IResModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/socket/ISocketService.h"
#include "support/ClientHarness.h"
#include "support/DocumentClips.h"
#include "support/LoginFakes.h"
#include "support/Pixels.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomDocuments.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/http/HttpTestServer.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;

namespace {

constexpr int OWN_ID = 3001;
constexpr int TEACHER_ID = 1001;

QByteArray jpeg(QRgb colour) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return out;
}

bool near(QColor c, QRgb expected, int tolerance = 24) {
    return std::abs(c.red() - qRed(expected)) <= tolerance &&
           std::abs(c.green() - qGreen(expected)) <= tolerance &&
           std::abs(c.blue() - qBlue(expected)) <= tolerance;
}

// The real client in an 800 x 600 window, its document panel over the whole window, joined to the
// scripted server as a member of room 1.
class DocumentClipLook : public testing::Test {
protected:
    void SetUp() override {
        client.window.resize(800, 600);
        client.window.show();
        client.start();
        auto* cover = client.findView<app::LoadingView>();
        client.root->removeView(cover); // as at the end of the login
        delete cover;
        client.findView<app::TopView>()->setVisible(false);
        panel = client.findView<app::MainRoomView>()->document();
        ASSERT_NE(panel, nullptr);
        host = std::make_unique<QQuickItem>(client.window.contentItem());
        host->setSize(QSizeF(800, 600));
        QObject::disconnect(panel->parentItem(), nullptr, panel, nullptr);
        panel->setParentItem(host.get());
        panel->setPosition({0, 0});
        panel->setSize(host->size());

        auto& injector = client.context().injector();
        auto users = injector.getInstance<IUserModel>();
        auto self = users->createUser(UserRoleType::MEMBER);
        auto vo = std::make_shared<UserVO>();
        vo->userId = OWN_ID;
        vo->roomId = 1;
        vo->role = UserRoleType::MEMBER;
        self->setUservo(vo);
        users->setUserself(self);
        users->addUser(self);
        auto room = std::make_shared<RoomVO>();
        room->roomId = 1;
        room->hosterId = TEACHER_ID;
        injector.getInstance<IRoomModel>()->addRoom(room);
        injector.getInstance<IFileModel>()->setFilepath(http.url("/files/m1/"));
        injector.getInstance<IResModel>()->init(); // as the session start does

        for (const QString& type : {QString(SwfFileEvent::SYNC), QString(FileLoadEvent::LOAD_IMAGE_COMPLETE)})
            client.context().bus().addEventListener(
                type, [this, type](const fw::Event&) { heard << type; }, -10);
        injector.getInstance<ISocketService>()->connect(QStringLiteral("127.0.0.1"), server.port());
        ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));
    }

    void add(const ClassroomFile& file) {
        server.send(ClassroomDocuments::filesAdded(1, 7, {file}));
        ASSERT_TRUE(spinUntil([&] {
            return client.context().injector().getInstance<IFileModel>()->getFile(file.id) != nullptr;
        }));
    }
    // The teacher's state; waits until the panel took it (the event the road ends with).
    void teacher(int id, int status, int page, int step, const QString& until) {
        ClassroomDocuments::State s;
        s.id = id;
        s.status = status;
        s.totalPageNum = 2;
        s.currentPage = page;
        s.currentFrame = step;
        const int before = int(heard.count(until));
        server.send(ClassroomDocuments::documentState(s));
        ASSERT_TRUE(spinUntil([&] { return heard.count(until) > before; })) << qPrintable(until);
    }
    // What the middle of the panel shows (the fitted page fills the 4:3 window).
    QColor middle(const QString& name) {
        const QImage shot = client.window.grabWindow();
        EXPECT_FALSE(pixels::save(shot, name + QStringLiteral(".png")).isEmpty());
        return pixels::dominantColour(shot, QRect(250, 150, 300, 300));
    }

    LoginFakes fakes; // no real network probe, so no alert over the room
    ClientHarness client{fakes.overrides(), true};
    ScriptedClassroomServer server;
    HttpTestServer http;
    app::DocumentContainerView* panel = nullptr;
    std::unique_ptr<QQuickItem> host;
    QStringList heard;
};

ClassroomFile document(int id, int fileType, const QString& pathUrl) {
    ClassroomFile f;
    f.id = id;
    f.fileType = fileType;
    f.fileName = QStringLiteral("f%1").arg(id);
    f.pathUrl = pathUrl;
    f.totalPageNum = 2;
    return f;
}

TEST_F(DocumentClipLook, AnAnimationClipShowsTheTeachersPageAndStepAndFollowsHim) {
    http.route("/files/m1/anim/steps.swf", HttpResponse::ok(DocumentClips::bytes("steps.swf")));
    add(document(14, FileType::NORMAL_FLASH, "anim/steps.swf"));
    const auto& colours = DocumentClips::STEP_COLOURS;

    // Paused, so the clip stays where the teacher is: page 1 (the scene "p2"), step 3.
    teacher(14, FileStatus::PAUSE, 1, 3, SwfFileEvent::SYNC);
    QColor shown = middle(QStringLiteral("document-clip-page2-step3"));
    EXPECT_TRUE(near(shown, colours[1][2])) << qPrintable(shown.name());
    // He steps back on the same page, then goes to page 0 and its last step.
    teacher(14, FileStatus::PAUSE, 1, 1, SwfFileEvent::SYNC);
    shown = middle(QStringLiteral("document-clip-page2-step1"));
    EXPECT_TRUE(near(shown, colours[1][0])) << qPrintable(shown.name());
    teacher(14, FileStatus::PAUSE, 0, 4, SwfFileEvent::SYNC);
    shown = middle(QStringLiteral("document-clip-page1-step4"));
    EXPECT_TRUE(near(shown, colours[0][3])) << qPrintable(shown.name());
    EXPECT_EQ(http.hits("/files/m1/anim/steps.swf"), 1) << "the clip is loaded once";
}

TEST_F(DocumentClipLook, ASlideShowShowsThePictureOfTheTeachersSlideAndStepAndFollowsHim) {
    const QRgb pictures[2][3] = {{0xffd02020, 0xffe09020, 0xffd0d020}, {0xff20b040, 0xff2080e0, 0xff8030c0}};
    for (int page = 0; page < 2; ++page)
        for (int step = 0; step < 3; ++step)
            http.route(QStringLiteral("/cdn/lesson1/c/image/lesson1/%1_%2.jpg").arg(page).arg(step),
                       HttpResponse::ok(jpeg(pictures[page][step]), "image/jpeg"));
    ClassroomFile slides = document(13, FileType::ISPRING_FLASH, "slides/lesson1.swf");
    slides.remoteUrl = http.url("/cdn/lesson1/c/lesson1.ppt");
    add(slides);

    teacher(13, FileStatus::OPEN, 1, 0, FileLoadEvent::LOAD_IMAGE_COMPLETE);
    QColor shown = middle(QStringLiteral("document-slides-page2-step0"));
    EXPECT_TRUE(near(shown, pictures[1][0])) << qPrintable(shown.name());
    teacher(13, FileStatus::SYNC, 1, 2, FileLoadEvent::LOAD_IMAGE_COMPLETE);
    shown = middle(QStringLiteral("document-slides-page2-step2"));
    EXPECT_TRUE(near(shown, pictures[1][2])) << qPrintable(shown.name());
    // Back to the first slide before any step: its first picture.
    teacher(13, FileStatus::SYNC, 0, -1, FileLoadEvent::LOAD_IMAGE_COMPLETE);
    shown = middle(QStringLiteral("document-slides-page1-start"));
    EXPECT_TRUE(near(shown, pictures[0][0])) << qPrintable(shown.name());
}

} // namespace
