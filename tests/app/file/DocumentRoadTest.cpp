// The teacher's documents end to end: file commands from the scripted classroom server over the
// client's socket, pages from a loopback HTTP server through the resource model, and a stand-in
// for the document panel.
#include "lib/constants/FileStatus.h"
#include "lib/constants/FileType.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/FilePlayerEvent.h"
#include "lib/events/LoadEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/model/ResModel.h"
#include "lib/service/socket/SocketService.h"
#include "lib/view/kidsAnmContainer.h"
#include "support/DocumentClips.h"
#include "support/DocumentPanelStandIn.h"
#include "support/JoinRoadContext.h"
#include "support/QtPrinters.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomDocuments.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/http/HttpTestServer.h"

#include "app/controller/BootstrapCommands.h"
#include "app/model/UIModel.h"
#include "lib/constants/UserRoleType.h"
#include "lib/service/parse/file/DocumentVO.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace vexa;
using namespace vexa::lib;
using test::ClassroomDocuments;
using test::ClassroomFile;
using test::DocumentClips;
using test::spinUntil;

namespace {

// Encodes a 40 by 30 picture in one colour, so a test can tell from a single pixel which page the
// panel was given. PNG keeps the colour exactly. JPG is lossy, which is why the slide picture is
// only checked for a blue value above 200.
QByteArray pictureBytes(QColor colour, const char* format = "PNG") {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out;
}

// Builds the part of a listing that the file types share. Callers add pagePicUrls for a picture
// package or remoteUrl for a slide show to the returned copy.
ClassroomFile file(int id, int fileType, const QString& pathUrl, int pages = 1) {
    ClassroomFile f;
    f.id = id;
    f.fileType = fileType;
    f.fileName = QStringLiteral("f%1").arg(id);
    f.pathUrl = pathUrl;
    f.totalPageNum = pages;
    return f;
}

// A command leaves the scripted server as a frame, crosses a real socket, is parsed into the file
// model and raises events that the application's own command table handles; the resource model
// then fetches pages over HTTP and the panel receives them. All of this needs the event loop to
// turn, so the tests wait with spinUntil() or arrived() after sending and do not check straight
// away.
class DocumentRoad : public testing::Test {
protected:
    void SetUp() override {
        ctx.injector.mapSingletonOf<ISocketService, SocketService>();
        ctx.injector.mapSingletonOf<IResModel, ResModel>();
        ctx.injector.mapSingletonOf<app::IUIModel, app::UIModel>();
        ctx.injector.getInstance<IResModel>()->init();
        app::BootstrapCommands::run(ctx.commands);
        ctx.signIn(3001, UserRoleType::MEMBER, 1);
        room = test::JoinRoadContext::room(1, 1001);
        ctx.rooms()->addRoom(room);
        // Relative file paths are resolved against this address, so a pathUrl of "pics/board.png"
        // is requested as "/files/m1/pics/board.png".
        ctx.files()->setFilepath(http.url("/files/m1/"));
        // Every event of the document road, in the order raised (heard before any handler).
        for (const QString& type :
             {FileEvent::OPEN, FileEvent::CLOSE, FileEvent::SYNC, FileLoadEvent::LOAD_START,
              FileLoadEvent::LOAD_IMAGE_COMPLETE, FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE,
              FileLoadEvent::LOAD_PPT_COMPLETE, FileLoadEvent::LOAD_COMPLETE, FileLoadEvent::CANCEL_LOADING,
              SwfFileEvent::REDY, SwfFileEvent::SYNC, SwfFileEvent::PAGE_CHANGE, LoadEvent::ERROR})
            ctx.bus.addEventListener(
                type, [this](const fw::Event& e) { road << e.type().section(QLatin1Char('.'), -2); }, 10);
        // Connecting comes last, when models, commands, room and file path are in place for the
        // first frame. The wait matters too: a test sends at once, and the server needs a client
        // to send to.
        ctx.injector.getInstance<ISocketService>()->connect(QStringLiteral("127.0.0.1"), server.port());
        ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));
    }
    void send(const QByteArray& frame) { server.send(frame); }
    // The page counts from 0, so state(12, OPEN, 1, 0, 3) asks for the second of three pages,
    // p1.png. A frame of -1 means that no step has been reached yet.
    void state(int id, int status, int page, int frame, int pages) {
        ClassroomDocuments::State s;
        s.id = id;
        s.status = status;
        s.currentPage = page;
        s.currentFrame = frame;
        s.totalPageNum = pages;
        send(ClassroomDocuments::documentState(s));
    }
    QStringList requested() const {
        QStringList out;
        for (const auto& r : http.requests())
            out << r.path;
        return out;
    }
    // Gives null for an unknown id and for a file that is not a document. The tests dereference
    // the result, so they first wait until the file is listed.
    DocumentVOPtr document(int id) { return std::dynamic_pointer_cast<DocumentVO>(ctx.files()->getFile(id)); }
    // The step is the last two dotted parts of an event type, since that is what road stores. The
    // count is a minimum over everything since the last road.clear(): to wait for a second load a
    // test has to pass 2, as 1 would be met by the first.
    bool arrived(const QString& step, int count = 1) {
        return spinUntil([&] { return road.count(step) >= count; });
    }

    test::JoinRoadContext ctx;
    test::ScriptedClassroomServer server;
    test::HttpTestServer http;
    // Takes the bus out of ctx, so ctx has to stay declared above it.
    test::DocumentPanelStandIn panel{ctx.bus};
    RoomVOPtr room;
    QStringList road;
};

} // namespace

TEST_F(DocumentRoad, APictureAPicturePackageAndASlideShowLoadTheirCurrentPageAndACloseClearsTheFocus) {
    http.route("/files/m1/pics/board.png", test::HttpResponse::ok(pictureBytes(Qt::red), "image/png"));
    http.route("/files/m1/pack/p1.png", test::HttpResponse::ok(pictureBytes(Qt::green), "image/png"));
    // A slide address is derived from remoteUrl and not from pathUrl. From
    // "/cdn/lesson1/c/lesson1.ppt" the folder "/cdn/lesson1/c/" is kept, then come "image/", the
    // presentation's name "lesson1" and a file named after page and step; page 2 at step 1 becomes
    // "2_1.jpg".
    http.route("/cdn/lesson1/c/image/lesson1/2_1.jpg",
               test::HttpResponse::ok(pictureBytes(Qt::blue, "JPG"), "image/jpeg"));
    ClassroomFile pack = file(12, FileType::PICTURE_PACKAGE, "pack/", 3);
    pack.pagePicUrls = {"p0.png", "p1.png", "p2.png"};
    ClassroomFile slides = file(13, FileType::ISPRING_FLASH, "slides/lesson1.swf", 4);
    slides.remoteUrl = http.url("/cdn/lesson1/c/lesson1.ppt");
    send(
        ClassroomDocuments::filesAdded(1, 7, {file(11, FileType::PICUTURE, "pics/board.png"), pack, slides}));
    // Waits for the last file in the packet. A state for a file that is not listed yet would have
    // nothing to act on.
    ASSERT_TRUE(spinUntil([&] { return ctx.files()->getFile(13) != nullptr; }));
    EXPECT_EQ(ctx.files()->getFile(11)->roomIds, QStringList({"1"}));

    state(11, FileStatus::OPEN, 0, -1, 1);
    ASSERT_TRUE(arrived("FileLoadEvent.loadComplete"));
    EXPECT_EQ(room->focusDocumentId, 11);
    EXPECT_EQ(requested(), QStringList({"/files/m1/pics/board.png"}));
    ASSERT_EQ(panel.pictures.size(), 1);
    EXPECT_EQ(panel.pictures.last().size(), QSize(40, 30));
    EXPECT_EQ(panel.pictures.last().pixel(5, 5), QColor(Qt::red).rgb()) << "the decoded picture";

    // Page 1 selects "p1.png" from the package. The other two pictures are not requested, as the
    // complete request list further down shows.
    state(12, FileStatus::OPEN, 1, 0, 3);
    ASSERT_TRUE(arrived("FileLoadEvent.loadComplete", 2));
    state(13, FileStatus::OPEN, 2, 1, 4);
    ASSERT_TRUE(arrived("FileLoadEvent.loadComplete", 3));
    EXPECT_EQ(requested(), QStringList({"/files/m1/pics/board.png", "/files/m1/pack/p1.png",
                                        "/cdn/lesson1/c/image/lesson1/2_1.jpg"}));
    ASSERT_EQ(panel.pictures.size(), 3);
    EXPECT_EQ(panel.pictures.at(1).pixel(5, 5), QColor(Qt::green).rgb());
    EXPECT_EQ(qBlue(panel.pictures.at(2).pixel(5, 5)) > 200, true) << "the slide picture";
    EXPECT_EQ(room->focusDocumentId, 13);
    EXPECT_TRUE(document(13)->isPPT);

    state(13, FileStatus::CLOSE, 2, 1, 4);
    ASSERT_TRUE(arrived("FileEvent.close"));
    // Lets whatever is still queued run, so that the focus is final and the road compared below
    // has no late entries to come.
    test::drainEvents();
    EXPECT_EQ(room->focusDocumentId, 0);
    EXPECT_EQ(document(13)->status, FileStatus::CLOSE);
    // The 15 entries are 4 for the picture, 4 for the package, 5 for the slide show and 2 for the
    // close. The slide show has one more because loadPPtComplete is raised before its picture
    // starts loading. The close ends with cancelLoading even though no load is under way.
    EXPECT_EQ(road,
              QStringList({"FileEvent.open", "FileLoadEvent.loadStart", "FileLoadEvent.loadImageComplete",
                           "FileLoadEvent.loadComplete", "FileEvent.open", "FileLoadEvent.loadStart",
                           "FileLoadEvent.loadImageComplete", "FileLoadEvent.loadComplete", "FileEvent.open",
                           "FileLoadEvent.loadPPtComplete", "FileLoadEvent.loadStart",
                           "FileLoadEvent.loadImageComplete", "FileLoadEvent.loadComplete", "FileEvent.close",
                           "FileLoadEvent.cancelLoading"}));
}

TEST_F(DocumentRoad, AnAnimationLoadsIsShownReadyAndGoesToTheTeachersPageAndFrame) {
    http.route("/files/m1/anim/scenes.swf", test::HttpResponse::ok(DocumentClips::bytes("scenes.swf")));
    send(ClassroomDocuments::filesAdded(1, 7, {file(14, FileType::NORMAL_FLASH, "anim/scenes.swf")}));
    ASSERT_TRUE(spinUntil([&] { return ctx.files()->getFile(14) != nullptr; }));

    state(14, FileStatus::OPEN, 1, 2, 2);
    // This is the last step of the chain, so waiting for it covers loading, readiness and
    // positioning together.
    ASSERT_TRUE(arrived("swf.sync"));
    // The order shows why the position is applied late: a clip can only be moved once it is loaded
    // and has reported swf.redy, so the sync that carries the teacher's page and frame follows
    // after that.
    EXPECT_EQ(road,
              QStringList({"FileEvent.open", "FileLoadEvent.loadStart", "FileLoadEvent.loadNormalSwfComplete",
                           "FileLoadEvent.loadComplete", "swf.redy", "FileEvent.sync", "swf.sync"}));
    // These two are ASSERTs because the clip is reached through the container; without one, the
    // checks below would dereference null.
    ASSERT_TRUE(panel.container);
    const auto* shown = dynamic_cast<kidsAnmContainer*>(panel.container.get());
    ASSERT_TRUE(shown);
    EXPECT_EQ(document(14)->totalPageNum, 2) << "the container's page count is stored";
    EXPECT_EQ(shown->clip()->currentSceneName(), "p2") << "page 1 is the third scene";
    EXPECT_EQ(shown->clip()->currentFrame(), 2);
    EXPECT_TRUE(shown->clip()->isPlaying());
    EXPECT_EQ(DocumentClips::colourOf(panel.container->picture()), DocumentClips::GREEN);

    // No step yet (-1): the clip's frames count from 1.
    road.clear();
    // Goes back to page 0, which is scene "p1", and changes the status to PAUSE: the clip that was
    // playing after OPEN has to stand still on its first frame.
    state(14, FileStatus::PAUSE, 0, -1, 2);
    ASSERT_TRUE(arrived("swf.sync"));
    EXPECT_EQ(road, QStringList({"FileEvent.sync", "swf.sync"})) << "a loaded clip is not asked for again";
    EXPECT_EQ(shown->clip()->currentSceneName(), "p1");
    EXPECT_EQ(shown->clip()->currentFrame(), 1);
    EXPECT_FALSE(shown->clip()->isPlaying());
    // Still one request after two states, so the second was served by the clip already loaded.
    EXPECT_EQ(http.hits("/files/m1/anim/scenes.swf"), 1);
}

TEST_F(DocumentRoad, ASlideShowAddressOutsideTheWebOrTheAssetsIsRefusedWithTheLoadError) {
    ClassroomFile slides = file(13, FileType::ISPRING_FLASH, "slides/lesson1.swf", 4);
    // A file: address in place of a web one. It comes from the server's listing, so the client has
    // to reject it itself before loading anything from it.
    slides.remoteUrl = QStringLiteral("file:///etc/lesson1/lesson1.ppt");
    send(ClassroomDocuments::filesAdded(1, 7, {slides}));
    ASSERT_TRUE(spinUntil([&] { return ctx.files()->getFile(13) != nullptr; }));
    // Listens before the state is sent, since the alert may be raised while the test waits for the
    // load error.
    test::EventRecorder alerts(ctx.bus, {AlertEvent::OPEN});
    state(13, FileStatus::OPEN, 0, 0, 4);
    ASSERT_TRUE(arrived("LoadEvent.error"));
    // The road starts like that of a good slide show. The refusal shows only in the last entry,
    // where LoadEvent.error takes the place of loadImageComplete and loadComplete.
    EXPECT_EQ(road, QStringList({"FileEvent.open", "FileLoadEvent.loadPPtComplete", "FileLoadEvent.loadStart",
                                 "LoadEvent.error"}));
    EXPECT_TRUE(panel.pictures.isEmpty());
    EXPECT_EQ(alerts.events.size(), 1u) << "the participant is told the file cannot be shown";
}

TEST_F(DocumentRoad, TheParticipantBrowsesAPicturePackageAndTheTeachersNextPageBringsHimBack) {
    ClassroomFile pack = file(12, FileType::PICTURE_PACKAGE, "pack/", 6);
    // Each page gets its own hue of p * 50: page 2 has 100, page 3 has 150 and page 5 has 250, all
    // within the range of 0 to 359. The pixel checks below rely on that to recognise the page.
    for (int p = 0; p < 6; ++p) {
        pack.pagePicUrls.append(QStringLiteral("p%1.png").arg(p));
        http.route(QStringLiteral("/files/m1/pack/p%1.png").arg(p),
                   test::HttpResponse::ok(pictureBytes(QColor::fromHsv(p * 50, 255, 255)), "image/png"));
    }
    send(ClassroomDocuments::filesAdded(1, 7, {pack}));
    ASSERT_TRUE(spinUntil([&] { return ctx.files()->getFile(12) != nullptr; }));
    const auto doc = document(12);

    state(12, FileStatus::OPEN, 0, 0, 6);
    ASSERT_TRUE(arrived("FileLoadEvent.loadComplete"));
    state(12, FileStatus::PLAY, 3, 0, 6);
    ASSERT_TRUE(arrived("FileLoadEvent.loadComplete", 2));
    EXPECT_EQ(requested(), QStringList({"/files/m1/pack/p0.png", "/files/m1/pack/p3.png"}));

    // The room screen hears the swipe after the swipe command has moved the cursor; that is when it
    // shows its back-to-teacher button.
    int pageWhenHeard = -1;
    ctx.bus.addEventListener(MainViewEvent::SWIPE_RIGHT,
                             [&](const fw::Event&) { pageWhenHeard = doc->currentPage; });
    ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_RIGHT));
    // The swipe to the right goes from page 3 to page 2. Had the listener run before the command
    // it would have read 3, and -1 would mean that it was not called.
    EXPECT_EQ(pageWhenHeard, 2);
    // The swipe also changes the status, and the teacher's next state overwrites it with PLAY; the
    // wait near the end looks for exactly that.
    EXPECT_EQ(doc->status, FileStatus::SYNC);
    ASSERT_TRUE(arrived("FileLoadEvent.loadComplete", 3));
    EXPECT_EQ(requested().last(), "/files/m1/pack/p2.png");
    EXPECT_EQ(panel.pictures.last().pixel(1, 1), QColor::fromHsv(100, 255, 255).rgb()) << "page 2 is shown";

    // Returns to the page the teacher sent last, which is 3, and not to the page before the latest
    // swipe in general. The page has been loaded before, so the checks need no wait.
    ctx.bus.dispatchEvent(FilePlayerEvent(FilePlayerEvent::TEACHER_BTN_CLICK, 12));
    EXPECT_EQ(doc->currentPage, 3);
    EXPECT_EQ(road.count("FileLoadEvent.loadComplete"), 4) << "page 3 is held: shown at once";
    EXPECT_EQ(panel.pictures.last().pixel(1, 1), QColor::fromHsv(150, 255, 255).rgb());

    ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_LEFT));
    EXPECT_EQ(doc->currentPage, 4);
    ASSERT_TRUE(arrived("FileLoadEvent.loadComplete", 5));
    // Repeats the state sent earlier, with the same page and status. It must be applied all the
    // same, because the participant has moved on to page 4 in the meantime.
    state(12, FileStatus::PLAY, 3, 0, 6);
    ASSERT_TRUE(spinUntil([&] { return doc->currentPage == 3 && doc->status == FileStatus::PLAY; }))
        << "the teacher's next state ends the browsing";
    EXPECT_EQ(http.hits("/files/m1/pack/p3.png"), 1);
    // The sixth completion: p0, p3, the swipe to p2, the return to p3, the swipe to p4 and p3
    // again. Each showing is counted, while p3 was fetched only once.
    ASSERT_TRUE(arrived("FileLoadEvent.loadComplete", 6));

    // Ten states in a burst for one page not yet loaded: one request, every waiter answered.
    road.clear();
    QByteArray burst;
    // The ten frames are joined and sent in one call, so the client may receive several in a
    // single read and has to split them by itself.
    for (int i = 0; i < 10; ++i) {
        ClassroomDocuments::State s;
        s.id = 12;
        s.status = FileStatus::PLAY;
        s.currentPage = 5;
        s.totalPageNum = 6;
        burst += ClassroomDocuments::documentState(s);
    }
    send(burst);
    ASSERT_TRUE(arrived("FileLoadEvent.loadComplete", 10));
    // Runs what is left in the queue before counting, so an eleventh completion or a second
    // request would be noticed.
    test::drainEvents();
    EXPECT_EQ(http.hits("/files/m1/pack/p5.png"), 1);
    EXPECT_EQ(road.count("FileLoadEvent.loadStart"), 10);
    EXPECT_EQ(road.count("FileLoadEvent.loadImageComplete"), 10);
}

TEST_F(DocumentRoad, EveryWaiterOnAnAnimationStillLoadingGetsItsCompletionOrTheError) {
    http.route("/files/m1/anim/labels.swf", test::HttpResponse::ok(DocumentClips::bytes("labels.swf")));
    // Keeps the answer back so that the load is still pending when the second state arrives.
    // Without it the first load might finish early and there would be no second waiter to test.
    http.hold("/files/m1/anim/labels.swf");
    send(ClassroomDocuments::filesAdded(1, 7,
                                        {file(15, FileType::NORMAL_FLASH, "anim/labels.swf"),
                                         file(16, FileType::NORMAL_FLASH, "anim/missing.swf")}));
    ASSERT_TRUE(spinUntil([&] { return ctx.files()->getFile(16) != nullptr; }));
    panel.currentFile = 15;

    // Shown again before it was ever opened: each sync probes the resource model (which queues the
    // load) and then asks with its own events.
    state(15, FileStatus::SYNC, 1, 0, 3);
    state(15, FileStatus::SYNC, 2, 0, 3);
    // Both waits are needed before the release: the request has to be at the server, and both
    // states must have raised loadStart, so that two waiters exist when the data comes.
    ASSERT_TRUE(spinUntil([&] { return http.heldCount("/files/m1/anim/labels.swf") == 1; }));
    ASSERT_TRUE(arrived("FileLoadEvent.loadStart", 2));
    http.release("/files/m1/anim/labels.swf");
    ASSERT_TRUE(arrived("FileLoadEvent.loadNormalSwfComplete", 2));
    EXPECT_EQ(http.hits("/files/m1/anim/labels.swf"), 1);
    EXPECT_EQ(road.count("FileLoadEvent.loadComplete"), 2) << "no spinner is left waiting";

    road.clear();
    // No route was set up for "anim/missing.swf", so this load fails. The two states again ask for
    // the same file.
    state(16, FileStatus::SYNC, 0, 0, 1);
    state(16, FileStatus::SYNC, 0, 0, 1);
    ASSERT_TRUE(arrived("LoadEvent.error"));
    // Gives a second error the chance to appear before the count. Failure is reported differently
    // from success: two waiters got two completions above, but here they share one error.
    test::drainEvents();
    EXPECT_EQ(road.count("FileLoadEvent.loadStart"), 2);
    EXPECT_EQ(road.count("LoadEvent.error"), 1) << "one failed load, one error for its waiters";
    EXPECT_EQ(road.count("FileLoadEvent.loadNormalSwfComplete"), 0);
}
