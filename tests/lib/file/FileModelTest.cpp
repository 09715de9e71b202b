/*
 * Runs a FileModel through its public calls and checks the file records it changes, the addresses
 * it builds and the events it raises. A fixture attaches the model to a private event bus and
 * keeps a clone of each listened-for event, so a test can inspect the latest one after a call. Two
 * table-driven suites cover page and step movement and address building, and the later tests cover
 * the file table, status, ownership and reset. Records are shared pointers, so a test can put a
 * record into a given state directly, call the model and read the result from the same object.
 */
#include "lib/file/FileModel.h"

#include "framework/EventDispatcher.h"

#include "lib/events/FileModelEvent.h"
#include "lib/events/FileModelUpdatePageNumEvent.h"
#include "lib/service/parse/file/MediaVO.h"

#include <QDomDocument>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace vexa;
using namespace vexa::lib;

namespace {

// The path is derived from the id, so id 1 gives "doc1/". Different ids therefore get different
// addresses, which keeps lookups by address unambiguous in tests with several documents.
DocumentVOPtr makeDocument(int id, int fileType, int pages, const QString& slideStr = {}) {
    auto doc = std::make_shared<DocumentVO>();
    doc->id = id;
    doc->fileType = fileType;
    doc->totalPageNum = pages;
    doc->slideStr = slideStr.isNull() ? QStringLiteral("") : slideStr;
    doc->pathUrl = QStringLiteral("doc%1/").arg(id);
    return doc;
}

// This does not derive from testing::Test, so that it can be combined with TestWithParam for the
// tables and with plain Test for the single cases.
class FileModelFixture {
protected:
    FileModelFixture() {
        // The model needs the injector and the bus before its first call, because its events go
        // out through that bus.
        model.attachContext(&injector, &bus);
        // Each event arrives as a const reference that need not outlive the dispatch, so a clone
        // is kept. Cloning also preserves the derived type that last() casts to.
        for (const QString& type :
             {FileModelEvent::UPDATE, FileModelEvent::UPDATE_STATUS, FileModelEvent::ADD_FILES,
              FileModelEvent::REMOVE_FILE, FileModelEvent::REMOVE_TEMP_FILE,
              FileModelEvent::FILE_OWNER_CHANGE, FileModelUpdatePageNumEvent::UPDATE_PAGE_NUM})
            bus.addEventListener(type, [this](const fw::Event& e) { heard.push_back(e.clone()); });
    }
    // Call this only after at least one event was heard, since back() on an empty vector is
    // undefined. If the latest event is of another type, the reference cast throws std::bad_cast
    // and the test fails.
    template <class E>
    const E& last() const {
        return dynamic_cast<const E&>(*heard.back());
    }

    // The order of these members matters. The injector takes the address of the bus, and the model
    // is attached to both, so they are built before the model and destroyed after it.
    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    FileModel model;
    std::vector<std::unique_ptr<fw::Event>> heard;
};

// ---- cursor ----

struct CursorCase {
    const char* name;
    int pages;
    std::optional<QList<int>> steps; // nullopt: no step table
    // The starting position is written straight into the record and may lie outside the document,
    // such as page 7 of 3 or page -3.
    int page, frame;
    std::function<void(FileModel&)> move;
    int expectPage, expectFrame, expectTotalFrames;
    // GoogleTest finds this function through the argument type and prints the case name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }
};

class FileModelCursor : public FileModelFixture, public testing::TestWithParam<CursorCase> {};

TEST_P(FileModelCursor, MovesWithinTheDocumentAndItsStepTable) {
    const auto& c = GetParam();
    auto doc = makeDocument(7, 6, c.pages);
    model.initFiles({doc});
    // The step table goes in before the position is set, because updateTotalFrames also writes
    // totalFrames for the page that is current at that moment.
    if (c.steps) model.updateTotalFrames(7, *c.steps);
    doc->currentPage = c.page;
    doc->currentFrame = c.frame;
    // The record starts with the step count of its own page. With the table 3, 1, 4, page 2 gives
    // 4, while page 7 or -3 has no entry and gives 0. Without a table the count is 0 as well.
    doc->totalFrames = c.steps ? (c.page >= 0 && c.page < c.steps->size() ? c.steps->at(c.page) : 0) : 0;
    c.move(model);
    EXPECT_EQ(doc->currentPage, c.expectPage) << c.name;
    EXPECT_EQ(doc->currentFrame, c.expectFrame) << c.name;
    EXPECT_EQ(doc->totalFrames, c.expectTotalFrames) << c.name;
}

// Page 0 has 3 steps, page 1 has 1 and page 2 has 4. Steps count from 0, so the last step of page
// 0 is step 2. The moves below address id 7, the id of the document made in the test.
const QList<int> steps314 = {3, 1, 4};
auto next = [](FileModel& m) { m.nextPage(7); };
auto prev = [](FileModel& m) { m.prevPage(7); };
auto nextStep = [](FileModel& m) { m.nextFrame(7); };
auto prevStep = [](FileModel& m) { m.prevFrame(7); };
// The page is captured by value because the returned function runs long after this call has ended.
auto jump = [](int page) { return [page](FileModel& m) { m.jumpTo(7, page); }; };

// The numbers in a case are pages, table, start page, start step, move, then the expected page,
// step and step count. In the first case page 0 is at step 2 of 3, so one more step would be 3,
// which is past the end, and the cursor goes to page 1, step 0, with 1 step. With a table, page
// moves restart at step 0 even when the page stays the same. Without one, next and previous page
// leave the step as it was, and only a jump clears it.
INSTANTIATE_TEST_SUITE_P(
    All, FileModelCursor,
    testing::Values(
        CursorCase{"next step past a page's steps turns the page", 3, steps314, 0, 2, nextStep, 1, 0, 1},
        CursorCase{"a page of one step moves on at once", 3, steps314, 1, 0, nextStep, 2, 0, 4},
        CursorCase{"past the last step of the last page stays there at step 0", 3, steps314, 2, 3, nextStep,
                   2, 0, 4},
        CursorCase{"previous step at step 0 goes to the previous page's last step", 3, steps314, 1, 0,
                   prevStep, 0, 2, 3},
        CursorCase{"previous step on page 0 step 0 gives its last step", 3, steps314, 0, 0, prevStep, 0, 2,
                   3},
        CursorCase{"next page on the last page stays", 3, steps314, 2, 1, next, 2, 0, 4},
        CursorCase{"previous page on page 0 stays", 3, steps314, 0, 1, prev, 0, 0, 3},
        CursorCase{"jump beyond the document lands on the last page", 3, steps314, 0, 2, jump(10), 2, 0, 4},
        CursorCase{"jump below 0 lands on page 0", 3, steps314, 2, 2, jump(-4), 0, 0, 3},
        CursorCase{"without a table next page keeps the step", 3, std::nullopt, 0, 2, next, 1, 2, 0},
        CursorCase{"without a table previous page keeps the step", 3, std::nullopt, 2, 2, prev, 1, 2, 0},
        CursorCase{"without a table a jump sets step 0", 3, std::nullopt, 0, 2, jump(1), 1, 0, 0},
        CursorCase{"without a table previous step on page 0 gives -1", 3, std::nullopt, 0, 0, prevStep, 0, -1,
                   0},
        CursorCase{"an empty table is a table: next page gives 0 steps, step 0", 3, QList<int>{}, 0, 2, next,
                   1, 0, 0},
        CursorCase{"a table shorter than the document gives 0 steps", 3, QList<int>{1, 3}, 1, 0, next, 2, 0,
                   0},
        CursorCase{"a document of 0 pages stays on page 0 on next page", 0, std::nullopt, 0, 0, next, 0, 0,
                   0},
        CursorCase{"a document of 0 pages stays on page 0 on a jump", 0, steps314, 0, 0, jump(5), 0, 0, 3},
        CursorCase{"a server page beyond the document is brought back", 3, steps314, 7, 0, next, 2, 0, 4},
        CursorCase{"a negative server page is brought back", 3, steps314, -3, 0, prev, 0, 0, 3}));

// ---- addresses ----

struct AddressCase {
    const char* name;
    // A factory rather than a finished record, so that the record is built when its case runs.
    std::function<FileVOPtr()> make;
    QString expected; // null: no address
    // Selects getCurrent7NiuFilePath, whose expected results carry neither the "F/" nor the "M/"
    // base address.
    bool cloudStore = false;
    friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }
};

class FileModelAddress : public FileModelFixture, public testing::TestWithParam<AddressCase> {};

TEST_P(FileModelAddress, BuildsThePageOrPlaylistAddress) {
    const auto& c = GetParam();
    // Two different base addresses show which one was used: documents are expected under "F/" and
    // media files under "M/".
    model.setFilepath(QStringLiteral("F/"));
    model.setMediapath(QStringLiteral("M/"));
    auto file = c.make();
    model.initFiles({file});
    const QString address =
        c.cloudStore ? model.getCurrent7NiuFilePath(file->id) : model.getCurrentFilePath(file->id);
    EXPECT_EQ(address, c.expected) << c.name;
    // A null QString compares equal to an empty one, so the comparison above cannot tell them
    // apart. This check makes sure that a missing address is really null.
    EXPECT_EQ(address.isNull(), c.expected.isNull()) << c.name;
}

// Replaces the path that makeDocument derived from the id, so each case controls the exact text
// that the address is built from.
FileVOPtr document(int fileType, const char* path, int pages, int page, QStringList pictures = {}) {
    auto doc = makeDocument(3, fileType, pages);
    doc->pathUrl = QString::fromUtf8(path);
    doc->currentPage = page;
    doc->pagePicUrls = std::move(pictures);
    return doc;
}

FileVOPtr media(const char* path) {
    auto file = std::make_shared<MediaVO>();
    file->id = 4;
    file->fileType = 3;
    file->pathUrl = QString::fromUtf8(path);
    return file;
}

// Both the relative path and the page pictures are filled in for each type, so the file type alone
// decides which of them is used. On page 0, type 2 gives "P/r.mp4" and type 9 gives "P/a.jpg".
FileVOPtr cloud(int fileType, int page = 0) {
    // The cast succeeds because document() builds a DocumentVO and merely returns it as the base
    // type.
    auto doc = std::dynamic_pointer_cast<DocumentVO>(document(fileType, "P/", 2, page, {"a.jpg", "b.jpg"}));
    doc->relativePath = QStringLiteral("r.mp4");
    return doc;
}

// For a PDF the page number replaces the file name, so "a/b/doc.pdf" on page 3 becomes
// "F/a/b/3.pdf". For media, "a/mp4:b.mp4" becomes "mp4:a/b.mp4" and is placed between the
// "_definst_/" folder and the playlist name. In the blanks case one blank survives after "F/":
// once the base address is in front, the leading run is no longer at an end, so it shrinks to one
// blank instead of being trimmed away.
INSTANTIATE_TEST_SUITE_P(
    All, FileModelAddress,
    testing::Values(
        AddressCase{"a PDF page keeps folder and extension", [] { return document(5, "a/b/doc.pdf", 5, 3); },
                    "F/a/b/3.pdf"},
        AddressCase{"an animation is its path", [] { return document(1, "x/anim.swf", 1, 0); },
                    "F/x/anim.swf"},
        AddressCase{"a one-page picture package is its page picture alone",
                    [] { return document(6, "pkg/", 1, 0, {"p0.jpg"}); }, "F/p0.jpg"},
        AddressCase{"a paged office document is path and page picture",
                    [] {
                        // The current page indexes the pictures from 0, so page 1 picks the second
                        // one, "p1.jpg".
                        return document(9, "o/", 3, 1, {"p0.jpg", "p1.jpg", "p2.jpg"});
                    },
                    "F/o/p1.jpg"},
        AddressCase{"a page beyond the page pictures has no address",
                    [] { return document(9, "o/", 3, 2, {"p0.jpg"}); }, QString()},
        AddressCase{"a negative page has no address", [] { return document(6, "o/", 3, -1, {"p0.jpg"}); },
                    QString()},
        AddressCase{"a page picture package without pictures has no address",
                    [] { return document(6, "o/", 0, 0); }, QString()},
        AddressCase{"runs of blanks become one and the ends are trimmed",
                    [] { return document(7, "  a  b.png ", 1, 0); }, "F/ a b.png"},
        AddressCase{"a draft has no address", [] { return document(8, "d/", 1, 0); }, QString()},
        AddressCase{"an mp4 path moves the marker to the front", [] { return media("a/mp4:b.mp4"); },
                    "M/_definst_/mp4:a/b.mp4/playlist.m3u8"},
        AddressCase{"an mp3 path keeps its marker", [] { return media("x/mp3:song.mp3"); },
                    "M/_definst_/mp3:x/song.mp3/playlist.m3u8"},
        AddressCase{"a media path without a marker has no address", [] { return media("x/song.mp3"); },
                    QString()},
        AddressCase{"cloud slide show: path and relative path", [] { return cloud(2); }, "P/r.mp4", true},
        AddressCase{"cloud picture package: the page picture alone", [] { return cloud(6, 1); }, "b.jpg",
                    true},
        AddressCase{"cloud office document: path and page picture", [] { return cloud(9); }, "P/a.jpg", true},
        AddressCase{"cloud page beyond the pictures has no address", [] { return cloud(9, 5); }, QString(),
                    true},
        AddressCase{"cloud PDF has no address", [] { return cloud(5); }, QString(), true}));

// ---- the table ----

class FileModelTable : public FileModelFixture, public testing::Test {};

TEST_F(FileModelTable, InitMapsByIdAndAddressAndReadsStepTables) {
    auto doc = makeDocument(1, 2, 3, QStringLiteral("2,x,5"));
    doc->currentPage = 1;
    auto board = makeDocument(9999999, 8, 6);
    model.initFiles({doc, board});
    EXPECT_EQ(last<FileModelEvent>().type(), FileModelEvent::UPDATE);
    // The notice carries both files of the list, although getAllFiles leaves the whiteboard out.
    EXPECT_EQ(last<FileModelEvent>().files.size(), 2);
    EXPECT_EQ(model.getFileByUrl(doc->pathUrl), doc);
    EXPECT_EQ(model.getFile(9999999), board);
    EXPECT_EQ(model.getAllFiles(), QList<FileVOPtr>{doc}) << "the whiteboard is never listed";

    // The step string "2,x,5" gives the counts 2, 0 and 5. The bad item keeps its place, so page 2
    // still finds its 5 on the next move.
    model.jumpTo(1, 1);
    EXPECT_EQ(doc->totalFrames, 0) << "an item that is no number counts as 0 steps";
    model.nextPage(1);
    EXPECT_EQ(doc->totalFrames, 5);

    model.initFiles({makeDocument(2, 2, 1)});
    EXPECT_EQ(model.getFile(1), doc) << "files of earlier lists stay mapped";
}

TEST_F(FileModelTable, StatusAndStepUpdates) {
    auto doc = makeDocument(1, 2, 3);
    model.initFiles({doc});
    struct Case {
        int status;
        bool isPlay;
    };
    // The order makes the flag change in both directions: status 3 has to clear what 4 set, 2 has
    // to set it again, and 6 has to clear it once more.
    for (const Case& c : {Case{1, true}, Case{4, true}, Case{3, false}, Case{2, true}, Case{6, false}}) {
        model.updateFileStatus(1, c.status);
        EXPECT_EQ(doc->status, c.status);
        EXPECT_EQ(doc->isPlay, c.isPlay) << "status " << c.status;
    }
    model.updateFileStatus(42, 1);
    EXPECT_EQ(last<FileModelEvent>().fileId, 42);
    EXPECT_EQ(last<FileModelEvent>().file, nullptr) << "an unknown id still raises the notice";

    // A step below 0 is raised to 0 rather than stored.
    model.updateFileCurrentFrame(1, -1);
    EXPECT_EQ(doc->currentFrame, 0);

    // Page 4 has no entry in a table of two counts. The move below starts from this page too.
    doc->currentPage = 4;
    model.updateTotalFrames(1, {2, 5});
    EXPECT_EQ(doc->totalFrames, 0) << "a page beyond the counts has 0 steps";
    EXPECT_EQ(doc->slideStr, QStringLiteral("2,5"));

    // The loop above left the status at 6, so the 2 expected after the page move can only come
    // from that move.
    doc->isKids = true;
    doc->isPlay = false;
    model.prevPage(1);
    EXPECT_EQ(doc->status, 2) << "a kids' courseware plays on a page move";
    EXPECT_TRUE(doc->isPlay);

    model.updateFileCurrentPage2View(1);
    EXPECT_EQ(last<FileModelUpdatePageNumEvent>().currentPage, doc->currentPage);
    EXPECT_EQ(last<FileModelUpdatePageNumEvent>().fileVo, doc);

    EXPECT_EQ(model.nextPage(99), nullptr);
    // The media file has id 4, so the jump does find a record. It still returns null because that
    // record is not a document.
    model.initFiles({media("a/mp4:b")});
    EXPECT_EQ(model.jumpTo(4, 1), nullptr) << "a media file has no cursor";
}

TEST_F(FileModelTable, AddAndDeleteFiles) {
    auto old = makeDocument(1, 2, 1);
    model.initFiles({old});
    auto temp = std::make_shared<FileVO>();
    temp->tempFileId = QStringLiteral("t1");
    model.addTempFile(temp);

    auto again = makeDocument(1, 2, 1);
    // This file shares its id with a known record and its temporary id with the waiting upload.
    // Adding it clears the temporary entry even though the known record is kept.
    again->tempFileId = QStringLiteral("t1");
    auto fresh = makeDocument(2, 7, 1);
    model.addFiles({again, fresh});
    EXPECT_EQ(model.getFile(1), old) << "a known id keeps its record";
    EXPECT_EQ(model.getFile(2), fresh);
    EXPECT_TRUE(model.getAllTempFiles().isEmpty());
    EXPECT_EQ(last<FileModelEvent>().type(), FileModelEvent::ADD_FILES);
    // The notice lists both files passed in, including the one whose id was already known.
    EXPECT_EQ(last<FileModelEvent>().files.size(), 2);

    bool presentWhileHeard = false;
    // The listener looks the file up during the dispatch, which shows that the notice goes out
    // before the record is removed. Listeners can still read the file at that point.
    bus.addEventListener(FileModelEvent::REMOVE_FILE,
                         [&](const fw::Event&) { presentWhileHeard = model.getFile(2) != nullptr; });
    model.deleteFile(2);
    EXPECT_TRUE(presentWhileHeard);
    EXPECT_EQ(model.getFile(2), nullptr);
    EXPECT_EQ(model.getFileByUrl(fresh->pathUrl), nullptr);
    EXPECT_EQ(model.getAllFiles(), QList<FileVOPtr>{old});
}

TEST_F(FileModelTable, OwnershipExtrasAndReset) {
    auto doc = makeDocument(1, 2, 1);
    model.initFiles({doc});
    // The second identical call must not add the room again, so the three calls leave just "3" and
    // "1", in the order of their first addition.
    model.fileOwnerChange(1, QStringLiteral("3"), true);
    model.fileOwnerChange(1, QStringLiteral("3"), true);
    model.fileOwnerChange(1, QStringLiteral("1"), true);
    EXPECT_EQ(doc->roomIds, (QStringList{"3", "1"}));
    EXPECT_EQ(model.getFilesByOwner(QStringLiteral("3")), QList<FileVOPtr>{doc});
    model.fileOwnerChange(1, QStringLiteral("3"), false);
    EXPECT_EQ(doc->roomIds, QStringList{"1"});
    EXPECT_EQ(last<FileModelEvent>().type(), FileModelEvent::FILE_OWNER_CHANGE);

    QDomDocument xml;
    xml.setContent(QStringLiteral(R"(<x><u type="help" url="http://h/"/><u type="t" url="u2"/></x>)"));
    // Each child element becomes an entry that getUrl finds by its "type" attribute.
    model.setExtendObj(xml.documentElement().childNodes());
    EXPECT_EQ(model.getUrl(QStringLiteral("help")), QStringLiteral("http://h/"));
    EXPECT_TRUE(model.getUrl(QStringLiteral("none")).isNull());

    // The time count is set before the reset to show that it survives, unlike the files, the extra
    // addresses and the base address.
    model.setTimeCount(7);
    model.setFilepath(QStringLiteral("F/"));
    model.reset();
    EXPECT_EQ(model.getFile(1), nullptr);
    EXPECT_TRUE(model.getUrl(QStringLiteral("help")).isNull());
    EXPECT_EQ(model.timeCount(), 7);
    auto page = makeDocument(5, 7, 1);
    page->pathUrl = QStringLiteral("p.png");
    model.initFiles({page});
    EXPECT_EQ(model.getCurrentFilePath(5), QStringLiteral("p.png")) << "the base address is gone";
}

} // namespace
