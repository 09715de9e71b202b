// The library's own open, sync and slide-show commands, bound in place of the client's ones on the
// real file table with a resource model that only records.
#include "app/controller/file/OpenFile4Mob.h"
#include "app/controller/file/PPTLoadComplete4Mob.h"
#include "app/controller/file/SyncFile4Mob.h"
#include "lib/constants/FileType.h"
#include "lib/controller/file/OpenFileCommand.h"
#include "lib/controller/file/PPTLoadCompleteCommand.h"
#include "lib/controller/file/SyncFileCommand.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/view/IPresentationPlayer.h"
#include "lib/view/ISwfContainer.h"
#include "support/DocumentContext.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace vexa;
using namespace vexa::lib;

namespace {

// Takes the client's full command table and replaces three of its bindings, so the library's
// commands run against the same file table, focus and recording resource model as the client's.
class LibraryCommands : public testing::Test {
protected:
    void SetUp() override {
        // The client's commands are unbound first, so that the requests and focus changes seen in
        // the tests come from the library's commands and not from two commands answering one
        // event.
        ctx.commands.unmapEvent<app::OpenFile4Mob, FileEvent>(FileEvent::OPEN);
        ctx.commands.unmapEvent<app::SyncFile4Mob, FileEvent>(FileEvent::SYNC);
        ctx.commands.unmapEvent<app::PPTLoadComplete4Mob, FileLoadEvent>(FileLoadEvent::LOAD_PPT_COMPLETE);
        ctx.commands.mapEvent<OpenFileCommand, FileEvent>(FileEvent::OPEN);
        ctx.commands.mapEvent<SyncFileCommand, FileEvent>(FileEvent::SYNC);
        ctx.commands.mapEvent<PPTLoadCompleteCommand, FileLoadEvent>(FileLoadEvent::LOAD_PPT_COMPLETE);
    }
    // Sets nothing but the id, so the command has to look the document up in the file table
    // itself.
    void raise(const QString& type, int id) {
        FileEvent e(type);
        e.fileId = id;
        ctx.bus.dispatchEvent(e);
    }
    // Built anew for every test together with the fixture, before SetUp runs, so the changed
    // bindings do not reach other tests.
    test::DocumentContext ctx;
};

struct AddressCase {
    const char* name;
    int fileType;
    // Decides where a picture is loaded from: an address with "from7niu" selects the outside
    // store, the other one the document base.
    const char* remoteUrl;
    QString request;
    // GoogleTest finds this through the argument's type and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the parameter through WithParamInterface because LibraryCommands is already a Test;
// TestWithParam would bring in that base a second time.
class LibraryOpen : public LibraryCommands, public testing::WithParamInterface<AddressCase> {};

TEST_P(LibraryOpen, LoadsByKindFromTheDocumentBaseOrTheOutsideStore) {
    const AddressCase& c = GetParam();
    auto doc = ctx.document(5, c.fileType, 3);
    doc->remoteUrl = QLatin1String(c.remoteUrl);
    doc->pathUrl = QStringLiteral("http://store/x/");
    doc->relativePath = QStringLiteral("pic.png");
    raise(FileEvent::OPEN, 5);
    EXPECT_EQ(ctx.focus(), 5);
    EXPECT_TRUE(ctx.res->requests.contains(c.request)) << ctx.res->requests.join(" | ").toStdString();
}

// The names become part of the test names, so they must be unique and use just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    All, LibraryOpen,
    testing::Values(AddressCase{"outside_store_picture", FileType::PICUTURE, "http://from7niu/a",
                                QStringLiteral("bitmap http://store/x/pic.png +events")},
                    AddressCase{"picture_on_the_document_base", FileType::PICUTURE, "http://cdn/a",
                                QStringLiteral("bitmap http://docs/m1/http://store/x/ +events")},
                    AddressCase{"slide_show_as_player_movie", FileType::ISPRING_FLASH, "http://cdn/a",
                                QStringLiteral("ppt http://docs/m1/http://store/x/ +events")}),
    [](const testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

// The focus moves before the document is looked up, so it ends on 77 without a record. The
// client's handling of a teacher's state differs: there an unknown file leaves the focus alone.
TEST_F(LibraryCommands, AnUnknownIdTakesTheFocusAndLoadsNothing) {
    test::LogCapture log;
    raise(FileEvent::OPEN, 77);
    EXPECT_EQ(ctx.focus(), 77);
    EXPECT_TRUE(ctx.res->requests.isEmpty());
    raise(FileEvent::SYNC, 77);
    EXPECT_TRUE(ctx.res->requests.isEmpty());
}

TEST_F(LibraryCommands, ASlideShowCompletionIsWrappedInTheContainerOnlyForAPlayer) {
    auto doc = ctx.document(6, FileType::ISPRING_FLASH, 2);
    int completes = 0;
    ISwfContainerPtr shown;
    // The cast relies on this type being raised with a FileLoadEvent. Content of another type
    // would leave the pointer null, which the assertion further down catches.
    ctx.bus.addEventListener(FileLoadEvent::LOAD_COMPLETE, [&](const fw::Event& e) {
        ++completes;
        shown = static_cast<const FileLoadEvent&>(e).content().value<ISwfContainerPtr>();
    });
    FileLoadEvent notAPlayer(FileLoadEvent::LOAD_PPT_COMPLETE, doc);
    // A string in place of a player: the completion must end here without a second event.
    notAPlayer.setContent(QStringLiteral("movie"));
    ctx.bus.dispatchEvent(notAPlayer);
    EXPECT_EQ(completes, 0);

    // A minimal player that is available at once, so the container is ready without waiting for a
    // callback.
    class Player : public IPresentationPlayer {
    public:
        bool playerAvailable() const override { return true; }
        void setOnAvailable(std::function<void()>) override {}
        void setPointerInputEnabled(bool) override {}
        QSizeF declaredSize() const override { return {640, 480}; }
        QRectF bounds() const override { return {0, 0, 640, 480}; }
        QImage draw(QSize, const QTransform&, bool) const override { return {}; }
        int slideCount() const override { return 2; }
        // Returns the slide's index as its step count, so the two slides give 0 and 1 and the
        // container's frame list must read {0, 1}, in slide order.
        int animationStepCount(int slide) const override { return slide; }
        void setKeyboardEnabled(bool) override {}
        void gotoTimestamp(int, int, double, bool) override {}
        int currentSlideIndex() const override { return 0; }
        int currentStepIndex() const override { return 0; }
        ClockState clockState() const override { return ClockState::Stopped; }
        void setOnClockStateChanged(std::function<void(ClockState)>) override {}
    };
    FileLoadEvent loaded(FileLoadEvent::LOAD_PPT_COMPLETE, doc);
    // The pointer is converted to the interface type before it is stored, because QVariant looks
    // content up by its exact type and would not find a pointer to Player as one to the interface.
    loaded.setContent(QVariant::fromValue(IPresentationPlayerPtr(std::make_shared<Player>())));
    ctx.bus.dispatchEvent(loaded);
    ASSERT_EQ(completes, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->id(), 6);
    EXPECT_TRUE(shown->isReady());
    EXPECT_EQ(shown->totalFrames(), (QList<int>{0, 1}));
}

// The document was not opened before, so the sync has to request the player itself.
TEST_F(LibraryCommands, ASyncOfAnUnloadedSlideShowAsksForThePlayerAndMovesTheWhiteboardOnce) {
    auto doc = ctx.document(6, FileType::ISPRING_FLASH, 2);
    doc->remoteUrl = QStringLiteral("http://cdn/a");
    QStringList heard;
    ctx.bus.addEventListener(PaintEvent::PAINT_SET_PAGE, [&heard](const fw::Event& e) { heard << e.type(); });
    raise(FileEvent::SYNC, 6);
    EXPECT_TRUE(ctx.res->requests.last().startsWith(QLatin1String("ppt ")))
        << ctx.res->requests.join(" | ").toStdString();
    EXPECT_TRUE(ctx.res->requests.last().endsWith(QLatin1String("+events")));
    // Comparing the whole list also fixes the number: a second page change would make it longer.
    EXPECT_EQ(heard, QStringList{PaintEvent::PAINT_SET_PAGE});
}

// Uses the context without the fixture's changes, so it checks the client's own table.
TEST(ClientBindings, LeaveTheLibrarysDocumentCommandsOut) {
    test::DocumentContext ctx;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((ctx.commands.hasEventCommand<OpenFileCommand, FileEvent>(FileEvent::OPEN)));
    EXPECT_FALSE((ctx.commands.hasEventCommand<SyncFileCommand, FileEvent>(FileEvent::SYNC)));
    EXPECT_FALSE((ctx.commands.hasEventCommand<PPTLoadCompleteCommand, FileLoadEvent>(
        FileLoadEvent::LOAD_PPT_COMPLETE)));
}

} // namespace
