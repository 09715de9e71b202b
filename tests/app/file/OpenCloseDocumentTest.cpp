// Opening and closing shared documents through the client's command table, on the real file table
// with a resource model that records what it is asked for.
#include "lib/constants/FileStatus.h"
#include "lib/constants/FileType.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/FileModelEvent.h"
#include "lib/events/FileModelUpdatePageNumEvent.h"
#include "lib/events/FileModelUpdateTotalPageEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintToolEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/view/ISwfContainer.h"
#include "support/DocumentClips.h"
#include "support/DocumentContext.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;

namespace {

// Dispatches open, close, delete and load-complete events on the bus, then checks the fields of
// the document record, the requests noted by the resource model, and the events that followed. A
// recorder built on this list keeps the types named here, and its trace is compared in full and in
// order, so adding a type changes the expected traces. Documents get their fields before the
// dispatch, because the commands read them while the event is being delivered. Contexts are built
// per test or per loop round, so the focus and the file table start fresh.
const QStringList kWatched = {FileEvent::OPEN,
                              PaintEvent::SET_PAINT_PAGE_INDEX,
                              FileLoadEvent::LOAD_START,
                              FileLoadEvent::LOAD_PPT_COMPLETE,
                              FileLoadEvent::LOAD_IMAGE_COMPLETE,
                              FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE,
                              FileLoadEvent::LOAD_COMPLETE,
                              FileLoadEvent::CANCEL_LOADING,
                              FileModelUpdateTotalPageEvent::UPDATE_TOTAL_PAGE_NUM,
                              FileModelUpdatePageNumEvent::UPDATE_PAGE_NUM,
                              FileModelEvent::UPDATE_STATUS,
                              SetPaintIndexEvent::TYPE,
                              PaintToolEvent::OPEN_FILE,
                              PaintToolEvent::CLOSE_FILE,
                              PaintEvent::PAINT_BRUSH_SELECT_CANCEL};

// Short names for the trace: the type string's last part.
QStringList shortly(const QStringList& types) {
    // A type without a dot comes back whole, since index -1 then yields the entire string; a type
    // such as a.b.open_file is cut to open_file.
    QStringList out;
    for (const QString& t : types)
        out << t.section(QLatin1Char('.'), -1);
    return out;
}

// Sets nothing but the id: the command has to look up the record itself and put it into the event,
// which the tests check afterwards.
void open(test::DocumentContext& ctx, int id) {
    FileEvent e(FileEvent::OPEN);
    e.fileId = id;
    ctx.bus.dispatchEvent(e);
}

// Page and frame count from zero, and a frame of -1 means that no step has been shown yet.
// Requests hold one string per load, made of the kind of loader, the full address and a suffix.
// The trace holds shortened type names in order of arrival.
struct OpenCase {
    const char* name;
    int fileType;
    int page, frame;
    const char* remoteUrl;
    QStringList requests;
    QStringList trace;
};

class OpenDocument : public testing::TestWithParam<OpenCase> {};

// Runs once per case. The address that is asked for depends on the file type, the page and, for
// slide shows, the frame, while the move of the drawing layer is expected for every kind, even one
// that loads nothing.
TEST_P(OpenDocument, LoadsTheCurrentPageByKindAndMovesTheDrawingLayer) {
    const OpenCase& c = GetParam();
    test::DocumentContext ctx;
    auto doc = ctx.document(5, c.fileType, 4);
    doc->currentPage = c.page;
    doc->currentFrame = c.frame;
    doc->remoteUrl = c.remoteUrl;
    // A package joins its folder with the page's own picture name, as in pack/ and p2.jpg. The
    // other kinds get the address of page 0, which a PDF on page 3 turns from d5/0.png into
    // d5/3.png. Slide shows are loaded from remoteUrl instead.
    doc->pathUrl = c.fileType == FileType::PICTURE_PACKAGE ? "pack/" : "d5/0.png";
    // Built after the document, so that whatever the setup sends stays out of the trace.
    test::EventRecorder heard(ctx.bus, kWatched);
    open(ctx, 5);
    EXPECT_EQ(ctx.focus(), 5) << c.name;
    EXPECT_EQ(ctx.res->requests, c.requests) << c.name;
    EXPECT_EQ(shortly(heard.types()), c.trace) << c.name;
    const auto* layer = heard.last<SetPaintIndexEvent>(SetPaintIndexEvent::TYPE);
    // Has to be an ASSERT, because the next line would dereference a null pointer if no such event
    // had been heard.
    ASSERT_TRUE(layer) << c.name;
    EXPECT_EQ(layer->filePage, c.page) << c.name;
    EXPECT_EQ(heard.last<FileEvent>(FileEvent::OPEN)->file, doc) << "the record is put into the event";
    // Both flags follow from the file type at opening. An animation has isKids set at this stage,
    // and the completion of its load decides the flag again by file name.
    EXPECT_EQ(doc->isPPT, c.fileType == FileType::ISPRING_FLASH) << c.name;
    EXPECT_EQ(doc->isKids, c.fileType == FileType::NORMAL_FLASH) << c.name;
}

// The command runs before the recorder hears the open, so the open comes last.
const QStringList kPictureTrace = {"set_paint_page_index",
                                   "loadStart",
                                   "updateTotalPage",
                                   "UPDATE_PAGE",
                                   "setPaintIndex",
                                   "open_file",
                                   "open"};
// A slide show sends no updateTotalPage, and its loadPPtComplete comes after the page number,
// still within the dispatch of the open.
const QStringList kSlideTrace = {"set_paint_page_index", "loadStart", "UPDATE_PAGE", "loadPPtComplete",
                                 "setPaintIndex",        "open_file", "open"};

INSTANTIATE_TEST_SUITE_P(
    ByKind, OpenDocument,
    testing::Values(OpenCase{"a picture",
                             FileType::PICUTURE,
                             0,
                             -1,
                             "",
                             {"bitmap http://docs/m1/d5/0.png +events"},
                             kPictureTrace},
                    OpenCase{"a PDF page keeps folder and extension",
                             FileType::PDF,
                             3,
                             0,
                             "",
                             {"bitmap http://docs/m1/d5/3.png +events"},
                             kPictureTrace},
                    OpenCase{"a picture package's page picture",
                             FileType::PICTURE_PACKAGE,
                             2,
                             0,
                             "",
                             {"bitmap http://docs/m1/pack/p2.jpg +events"},
                             kPictureTrace},
                    OpenCase{"an animation",
                             FileType::NORMAL_FLASH,
                             0,
                             -1,
                             "",
                             {"mc http://docs/m1/d5/0.png +events"},
                             {"set_paint_page_index", "loadStart", "setPaintIndex", "open_file", "open"}},
                    // The name "lesson1" is also a folder of the address: the pictures lie beside the file.
                    OpenCase{"a slide show's step picture",
                             FileType::ISPRING_FLASH,
                             3,
                             2,
                             "http://cdn/lesson1/c/lesson1.ppt",
                             {"bitmap http://cdn/lesson1/c/image/lesson1/3_2.jpg +events"},
                             kSlideTrace},
                    OpenCase{"a slide show before its first step",
                             FileType::ISPRING_FLASH,
                             0,
                             -1,
                             "http://cdn/c/s.pptx",
                             {"bitmap http://cdn/c/image/s/0_0.jpg +events"},
                             kSlideTrace},
                    OpenCase{"an office document loads nothing",
                             FileType::OFFICE,
                             1,
                             0,
                             "",
                             {},
                             {"set_paint_page_index", "setPaintIndex", "open_file", "open"}}));

// An unknown id still takes the focus, but the drawing layer is not moved and no tool event
// follows, so the trace holds nothing but the open itself.
TEST(OpenDocumentFailures, AnUnknownIdIsFocusedAndLoggedAndAPageWithoutAddressAsksForNothing) {
    test::DocumentContext ctx;
    test::LogCapture log;
    test::EventRecorder heard(ctx.bus, kWatched);
    open(ctx, 77);
    EXPECT_EQ(ctx.focus(), 77);
    EXPECT_EQ(shortly(heard.types()), QStringList({"open"}));
    EXPECT_GE(log.indexOf("OpenFile4Mob no file 77"), 0);

    // A picture package whose page is not in its list of page pictures.
    auto doc = ctx.document(6, FileType::PICTURE_PACKAGE, 2);
    // Page 1 is the second page, while the list below has a single entry at index 0, so there is
    // no picture address for it.
    doc->currentPage = 1;
    doc->pagePicUrls = {"only.jpg"};
    heard.clear();
    open(ctx, 6);
    EXPECT_TRUE(ctx.res->requests.isEmpty());
    EXPECT_EQ(heard.count(FileLoadEvent::LOAD_START), 0) << "no spinner that nothing would end";
}

// The play flag is derived from the status at opening: OPEN and PLAY give true, PAUSE gives false.
// The second half skips the opening and sends the load completion directly, so the flag is settled
// by the name: lesson_tl.swf contains _tl and gives true, lesson.swf gives false.
TEST(OpenDocumentFlags, AnAnimationPlaysWhenOpenedOrPlayingAndIsKidsIsSettledByItsNameOnLoad) {
    for (int status : {FileStatus::OPEN, FileStatus::PLAY, FileStatus::PAUSE}) {
        test::DocumentContext ctx;
        auto doc = ctx.document(5, FileType::NORMAL_FLASH, 1);
        doc->status = status;
        open(ctx, 5);
        EXPECT_EQ(doc->isPlay, status != FileStatus::PAUSE) << status;
    }
    for (const char* name : {"lesson_tl.swf", "lesson.swf"}) {
        test::DocumentContext ctx;
        auto doc = ctx.document(5, FileType::NORMAL_FLASH, 1);
        doc->fileName = name;
        test::EventRecorder heard(ctx.bus, {FileLoadEvent::LOAD_COMPLETE});
        FileLoadEvent loaded(FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE, doc);
        loaded.setContent(QVariant::fromValue(test::DocumentClips::movie("scenes.swf")));
        ctx.bus.dispatchEvent(loaded);
        EXPECT_EQ(doc->isKids, QString(name).contains("_tl")) << name;
        EXPECT_TRUE(doc->loadCompleted);
        const auto* complete = heard.last<FileLoadEvent>(FileLoadEvent::LOAD_COMPLETE);
        ASSERT_TRUE(complete);
        const auto container = complete->content().value<ISwfContainerPtr>();
        ASSERT_TRUE(container) << "a clip is handed on in a paged container";
        EXPECT_EQ(container->id(), 5);
        // The 2 is the page count of the clip; the document itself was created with 1.
        EXPECT_EQ(container->totalPageNum(), 2);
        // No view takes the container over here, so the test disposes of it itself.
        container->dispose();
    }
}

// Three contents go to the image completion, a QImage, a string and an invalid QVariant, and a
// single LOAD_COMPLETE comes out, carrying the picture and the same document. The slide completion
// then gets a map whose file entry is swf, which is logged and leads to no request.
TEST(LoadCompletions, OnlyPicturesAndSlideRequestsPassAndOtherContentIsLogged) {
    test::DocumentContext ctx;
    auto doc = ctx.document(5, FileType::PICUTURE, 1);
    test::EventRecorder heard(ctx.bus, {FileLoadEvent::LOAD_COMPLETE});
    test::LogCapture log;
    QImage picture(8, 8, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; filling it gives the picture a defined content.
    picture.fill(Qt::blue);
    for (const QVariant& content :
         {QVariant(picture), QVariant(QStringLiteral("not a picture")), QVariant()}) {
        FileLoadEvent loaded(FileLoadEvent::LOAD_IMAGE_COMPLETE, doc);
        loaded.setContent(content);
        ctx.bus.dispatchEvent(loaded);
    }
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.last<FileLoadEvent>(FileLoadEvent::LOAD_COMPLETE)->content().value<QImage>(), picture);
    EXPECT_EQ(heard.last<FileLoadEvent>(FileLoadEvent::LOAD_COMPLETE)->file, doc);

    FileLoadEvent notSlides(FileLoadEvent::LOAD_PPT_COMPLETE, doc);
    notSlides.setContent(QVariantMap{{"file", "swf"}});
    ctx.bus.dispatchEvent(notSlides);
    EXPECT_TRUE(ctx.res->requests.isEmpty());
    EXPECT_GE(log.indexOf("PPTLoadComplete4Mob 加载的文件非ppt文件！"), 0);
    EXPECT_GE(log.indexOf("ImageLoadCompleteCommand"), 0);
}

// Resetting the record and sending the status and tool events need a known id, whereas clearing
// the focus and cancelling the load happen for an unknown one too. The page cursor is kept, and
// since opening loads the current page, a later open would ask for page 2 again.
TEST(CloseDocument, ClearsTheFocusAndTheTeachersPositionAndEndsAnyLoadingEvenForUnknownIds) {
    test::DocumentContext ctx;
    auto doc = ctx.document(5, FileType::PDF, 4);
    // The fields start with values other than zero, so that the zeros expected later prove a
    // reset.
    doc->currentPage = 2;
    doc->currentFrame = 1;
    doc->teacherPageId = 2;
    doc->teacherFrameId = 1;
    doc->isPlay = true;
    ctx.ownRoom->focusDocumentId = 5;
    test::EventRecorder heard(ctx.bus, kWatched);
    FileEvent close(FileEvent::CLOSE);
    close.fileId = 5;
    ctx.bus.dispatchEvent(close);
    EXPECT_EQ(ctx.focus(), 0);
    EXPECT_EQ(doc->status, FileStatus::CLOSE);
    EXPECT_FALSE(doc->isPlay);
    EXPECT_EQ(doc->teacherPageId, 0);
    EXPECT_EQ(doc->teacherFrameId, 0);
    EXPECT_EQ(doc->currentPage, 2) << "the cursor stays";
    // FileEvent::CLOSE is not among the watched types, so this trace does not finish with the
    // event itself as the open traces do.
    EXPECT_EQ(shortly(heard.types()),
              QStringList({"updateStatus", "close_file", "Paint_Brush_Select_Cancel", "cancelLoading"}));

    // The first close left the focus at 0, so it is set again; otherwise the check below would
    // pass without the command doing anything. Closing 404 while 5 has the focus shows that the
    // focus is cleared even when the ids differ.
    ctx.ownRoom->focusDocumentId = 5;
    heard.clear();
    close.fileId = 404;
    ctx.bus.dispatchEvent(close);
    EXPECT_EQ(ctx.focus(), 0);
    EXPECT_EQ(shortly(heard.types()), QStringList({"cancelLoading"}));
}

// The removal shows in two places: the lookup gives null, and exactly one REMOVE_FILE is heard, so
// a repeated notice would fail as well.
TEST(DeleteDocument, RemovesTheFileFromTheTable) {
    test::DocumentContext ctx;
    ctx.document(5, FileType::PDF, 4);
    test::EventRecorder heard(ctx.bus, {FileModelEvent::REMOVE_FILE});
    FileEvent remove(FileEvent::DELETE);
    remove.fileId = 5;
    ctx.bus.dispatchEvent(remove);
    EXPECT_FALSE(ctx.files()->getFile(5));
    EXPECT_EQ(heard.events.size(), 1u);
}

} // namespace
