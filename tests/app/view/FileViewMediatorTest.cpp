/*
 * Drives a FileViewMediator through a real event bus and injector, with the view and the file
 * containers replaced by recording fakes. A test dispatches open, load, sync, close or orientation
 * events on the bus; the mediator answers by filling or emptying the fake view, writing sizes to
 * the shared UIModel and sending notices back on the same bus. The fixture listens for those
 * notices and keeps their types in the order heard, so a test can check the sequence as well as
 * the outcome. The mediator must be registered before the events it is to answer, and is removed
 * again while the view and the bus still live.
 */
#include "app/view/FileViewMediator.h"
#include "app/event/FileViewEvent.h"
#include "app/model/UIModel.h"
#include "app/view/IFileView.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/ScreenRotationStatusEvent.h"
#include "lib/events/SwfFileEvent.h"

#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <QImage>
#include <gtest/gtest.h>
#include <ostream>

using namespace vexa;
using namespace vexa::lib;

namespace {

// Stands in for a loaded multi-page file: readiness and size are fixed at construction, while sync
// and dispose calls are recorded. It sends nothing by itself; a test plays its notices by
// dispatching on events().
class FakeContainer final : public ISwfContainer {
public:
    FakeContainer(int id, bool ready, double w = 640, double h = 480)
        : id_(id)
        , ready_(ready)
        , w_(w)
        , h_(h) {}
    QList<int> totalFrames() const override { return {3, 1}; }
    int totalPageNum() const override { return 2; }
    bool isReady() const override { return ready_; }
    double contentHeight() const override { return h_; }
    double contentWidth() const override { return w_; }
    int id() const override { return id_; }
    void sync(int page, int step, bool play) override { syncs.append({page, step, play}); }
    QImage thumbnail() override { return {}; }
    void dispose() override { ++disposed; }
    fw::EventDispatcher& events() override { return events_; }
    QImage picture() const override { return {}; }
    void setOnPictureChanged(std::function<void()>) override {}

    struct Sync {
        int page, step;
        bool play;
        // Lets a test compare the whole list of recorded calls at once, which checks their number
        // and order as well as the arguments.
        bool operator==(const Sync&) const = default;
    };
    QList<Sync> syncs;
    int disposed = 0;

private:
    int id_;
    bool ready_;
    double w_, h_;
    fw::EventDispatcher events_;
};

// Keeps the one-container rule of the view: the slot holds at most one container, and whichever
// leaves it is disposed here. A disposed count of one therefore also shows that the mediator does
// not dispose the removed container a second time.
class FakeFileView final : public app::IFileView {
public:
    // The only place that writes the picture, so a test that finds it null after a shown picture
    // proves the mediator handed over a null image.
    void addFileBitmap(const QImage& p) override { picture = p; }
    void addSwfContainer(const ISwfContainerPtr& c) override {
        // Without this return, showing the container already in the slot would dispose it through
        // removeSwfContainer() and then put the disposed container back.
        if (c == slot) return;
        removeSwfContainer();
        slot = c;
    }
    ISwfContainerPtr removeSwfContainer() override {
        auto removed = std::move(slot);
        slot.reset();
        if (removed) removed->dispose();
        return removed;
    }
    void setSpriteVisualWH(double, double) override {}
    ISwfContainerPtr container() const override { return slot; }

    QImage picture;
    ISwfContainerPtr slot;
};

// Member order matters: the injector is built with the address of the bus, so the bus comes first,
// and the mediator is declared after the view, so it is destroyed before it.
class FileViewMediatorTest : public testing::Test {
protected:
    FileViewMediatorTest() {
        injector.mapValue<app::IUIModel>(ui);
        // The type is captured by value because the listener outlives the loop. CONTENT_W_H_INIT
        // is no SwfFileEvent, so the cast gives null and it lands in heard only; the indexes of
        // the two lists differ, and a REDY at heard[1] is relayed[0].
        for (const QString& type : {app::FileViewEvent::CONTENT_W_H_INIT, SwfFileEvent::REDY,
                                    SwfFileEvent::PAGE_CHANGE, SwfFileEvent::FRAME_CHANGE})
            bus.addEventListener(type, [this, type](const fw::Event& e) {
                heard << type;
                if (auto* swf = dynamic_cast<const SwfFileEvent*>(&e)) relayed.append(*swf);
            });
    }
    // Kept out of the constructor so that a test can put its own listeners on the bus ahead of the
    // mediator's. The context is attached first, since registration follows with the injector and
    // the bus in place.
    void registerMediator() {
        mediator.attachContext(&injector, &bus);
        mediator.registerWith(&view);
    }
    ~FileViewMediatorTest() override { mediator.remove(); }

    // Also sends the other file events, such as CLOSE and SYNC, when given their type.
    void open(int fileId, const QString& type = FileEvent::OPEN) {
        FileEvent e(type);
        e.fileId = fileId;
        bus.dispatchEvent(e);
    }
    // The type held in the variant decides the case: a QImage is a picture, an ISwfContainerPtr a
    // container. Callers must name ISwfContainerPtr explicitly, or the variant would hold a
    // pointer to the fake's own type.
    void loaded(int fileId, const QVariant& content) {
        auto file = std::make_shared<FileVO>();
        file->id = fileId;
        FileLoadEvent e(FileLoadEvent::LOAD_COMPLETE, file);
        e.setContent(content);
        bus.dispatchEvent(e);
    }
    void sync(int id, int page, int frame, bool play) {
        SwfFileEvent e(SwfFileEvent::SYNC, id);
        e.page = page;
        e.frame = frame;
        e.isplay = play;
        bus.dispatchEvent(e);
    }

    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    std::shared_ptr<app::UIModel> ui = std::make_shared<app::UIModel>();
    FakeFileView view;
    app::FileViewMediator mediator;
    QStringList heard;
    QList<SwfFileEvent> relayed;
};

TEST_F(FileViewMediatorTest, APictureOfTheCurrentFileIsShownAndItsSizeAnnounced) {
    registerMediator();
    open(42);
    QImage picture(800, 600, QImage::Format_RGB32);
    loaded(43, QVariant::fromValue(picture));
    EXPECT_TRUE(view.picture.isNull()) << "a load for another file is ignored";
    EXPECT_TRUE(heard.isEmpty());

    loaded(42, QVariant::fromValue(picture));
    EXPECT_EQ(view.picture.size(), QSize(800, 600));
    EXPECT_EQ(ui->contentWidth(), 800);
    EXPECT_EQ(ui->contentHeight(), 600);
    EXPECT_EQ(heard, QStringList({app::FileViewEvent::CONTENT_W_H_INIT}));
    EXPECT_TRUE(mediator.isOpen());
}

// The open command is bound before any mediator and completes a cached load inside its own run:
// the file view still knows the file by then.
TEST_F(FileViewMediatorTest, ALoadCompletedInsideTheOpenCommandIsMatched) {
    QImage picture(40, 30, QImage::Format_RGB32);
    // Added before the mediator registers, so the load for file 7 is dispatched while OPEN is
    // still being delivered.
    bus.addEventListener(FileEvent::OPEN, [&](const fw::Event&) { loaded(7, QVariant::fromValue(picture)); });
    registerMediator();
    open(7);
    EXPECT_EQ(view.picture.size(), QSize(40, 30));
}

// The file id matches here, so it is the content alone, a string, that keeps the view empty and
// the size unannounced.
TEST_F(FileViewMediatorTest, OtherContentIsNotShownAndAnnouncesNoSize) {
    registerMediator();
    open(42);
    loaded(42, QVariant::fromValue(QStringLiteral("a movie")));
    EXPECT_TRUE(view.picture.isNull());
    EXPECT_EQ(view.slot, nullptr);
    EXPECT_TRUE(heard.isEmpty());
}

// 640 is the fake's default width. The size notice must come before REDY, so that whoever reacts
// to REDY can already read the size from the model.
TEST_F(FileViewMediatorTest, AReadyContainerHasItsSizeWrittenThenItsReadyNoticeRelayedAtOnce) {
    registerMediator();
    open(42);
    auto container = std::make_shared<FakeContainer>(42, true);
    loaded(42, QVariant::fromValue<ISwfContainerPtr>(container));
    EXPECT_EQ(view.slot, container);
    EXPECT_EQ(heard, QStringList({app::FileViewEvent::CONTENT_W_H_INIT, SwfFileEvent::REDY}));
    EXPECT_EQ(ui->contentWidth(), 640);
    ASSERT_EQ(relayed.size(), 1);
    EXPECT_EQ(relayed[0].id, 42);
    EXPECT_EQ(relayed[0].totalPageNum, 2);
    EXPECT_EQ(relayed[0].totalFrames, QList<int>({3, 1}));
    EXPECT_EQ(mediator.containerOf(42), container);
}

TEST_F(FileViewMediatorTest, AContainerThatBecomesReadyLaterIsRelayedThenWithItsPageNotices) {
    registerMediator();
    open(42);
    auto container = std::make_shared<FakeContainer>(42, false);
    loaded(42, QVariant::fromValue<ISwfContainerPtr>(container));
    // Loading a container that is not ready announces nothing, not even a size; both wait for its
    // own REDY.
    EXPECT_TRUE(heard.isEmpty());
    SwfFileEvent page(SwfFileEvent::PAGE_CHANGE, 42);
    page.page = 1;
    container->events().dispatchEvent(SwfFileEvent(SwfFileEvent::REDY, 42));
    container->events().dispatchEvent(page);
    container->events().dispatchEvent(SwfFileEvent(SwfFileEvent::FRAME_CHANGE, 42));
    EXPECT_EQ(heard, QStringList({app::FileViewEvent::CONTENT_W_H_INIT, SwfFileEvent::REDY,
                                  SwfFileEvent::PAGE_CHANGE, SwfFileEvent::FRAME_CHANGE}));
    // Index 1 is the page notice: relayed holds REDY, PAGE_CHANGE and FRAME_CHANGE, without the
    // size notice that heads the other list.
    EXPECT_EQ(relayed[1].page, 1);
}

TEST_F(FileViewMediatorTest, SyncPutsTheContainerOfItsIdAtThePageAndNothingWithoutOne) {
    registerMediator();
    open(42);
    auto container = std::make_shared<FakeContainer>(42, true);
    loaded(42, QVariant::fromValue<ISwfContainerPtr>(container));
    // The event's page 1 and frame 2 arrive as page and step of the container's sync. The call for
    // id 99 finds no container and must leave no second entry.
    sync(42, 1, 2, false);
    sync(99, 0, 0, true);
    EXPECT_EQ(container->syncs, QList<FakeContainer::Sync>({{1, 2, false}}));
}

// A close and a logout empty the view and dispose the container; the disposed container leaves the
// tables, so a later sync or a late notice of it reaches nothing.
TEST_F(FileViewMediatorTest, CloseAndLogoutDisposeTheContainerAndForgetIt) {
    // Both endings run on one fixture, so each round registers the mediator anew and removes it at
    // the end; the same mediator object has to work after a removal.
    for (const QString& end : {FileEvent::CLOSE, LogoutEvent::LOGOUT}) {
        SCOPED_TRACE(end.toStdString());
        heard.clear();
        registerMediator();
        open(42);
        auto container = std::make_shared<FakeContainer>(42, true);
        loaded(42, QVariant::fromValue<ISwfContainerPtr>(container));
        loaded(42, QVariant::fromValue(QImage(10, 10, QImage::Format_RGB32)));
        // Drops the notices of the two loads, so the later check covers the ending itself, the
        // sync and the late page notice: none of them may announce anything.
        heard.clear();
        if (end == FileEvent::CLOSE)
            open(42, FileEvent::CLOSE);
        else
            bus.dispatchEvent(LogoutEvent());
        EXPECT_TRUE(view.picture.isNull());
        EXPECT_EQ(view.slot, nullptr);
        EXPECT_EQ(container->disposed, 1);
        EXPECT_FALSE(mediator.isOpen());
        EXPECT_EQ(mediator.containerOf(42), nullptr);
        sync(42, 1, 0, true);
        EXPECT_TRUE(container->syncs.isEmpty());
        container->events().dispatchEvent(SwfFileEvent(SwfFileEvent::PAGE_CHANGE, 42));
        EXPECT_TRUE(heard.isEmpty());
        mediator.remove();
    }
}

TEST_F(FileViewMediatorTest, ANewContainerReplacesTheOneInTheSlot) {
    registerMediator();
    open(42);
    auto first = std::make_shared<FakeContainer>(42, true);
    loaded(42, QVariant::fromValue<ISwfContainerPtr>(first));
    open(43);
    auto second = std::make_shared<FakeContainer>(43, true);
    // Putting the second container in the slot makes the fake view dispose the first, and the
    // mediator must drop file 42 from its lookup along with it.
    loaded(43, QVariant::fromValue<ISwfContainerPtr>(second));
    EXPECT_EQ(view.slot, second);
    EXPECT_EQ(first->disposed, 1);
    EXPECT_EQ(mediator.containerOf(42), nullptr);
    sync(42, 1, 0, true);
    sync(43, 1, 0, true);
    EXPECT_TRUE(first->syncs.isEmpty());
    EXPECT_EQ(second->syncs.size(), 1);
    // The same container shown again stays as it is.
    open(43, FileEvent::SYNC);
    loaded(43, QVariant::fromValue<ISwfContainerPtr>(second));
    EXPECT_EQ(second->disposed, 0);
}

// Before a file is open the notice only changes the model. With one open, the size is announced
// again although it has not changed.
TEST_F(FileViewMediatorTest, AnOrientationNoticeIsWrittenAndAnnouncesTheSizeAgainWhileOpen) {
    registerMediator();
    bus.dispatchEvent(ScreenRotationStatusEvent(ScreenRotationStatusEvent::ISROTATION, true));
    EXPECT_TRUE(ui->screenIsRotation());
    EXPECT_TRUE(heard.isEmpty());
    open(42);
    loaded(42, QVariant::fromValue(QImage(10, 10, QImage::Format_RGB32)));
    heard.clear();
    bus.dispatchEvent(ScreenRotationStatusEvent(ScreenRotationStatusEvent::ISROTATION, false));
    EXPECT_FALSE(ui->screenIsRotation());
    EXPECT_EQ(heard, QStringList({app::FileViewEvent::CONTENT_W_H_INIT}));
}

} // namespace
