/*
 * Pins down the wire layout of file commands and of the file records inside them. Decoding tests
 * feed hand-built frames to a recorder and check the events and their fields, including what
 * happens to frames that are cut short or carry an error code. A table of cases then reads single
 * records by kind, and further tests write records and read them back. Expected bytes come from
 * shared helpers that write the common head of a record, to which each test appends the part its
 * kind needs.
 */
#include "FileRecordBytes.h"
#include "lib/events/packer/file/PackFileAddFileEvent.h"
#include "lib/events/packer/file/PackFileAssignFileEvent.h"
#include "lib/events/packer/file/PackFileEvent.h"
#include "lib/events/packer/file/PackFileSyncFileStateEvent.h"
#include "lib/events/packer/file/PackFileSyncMediaStateEvent.h"
#include "lib/events/packer/file/PackFileUpdateMediaStateEvent.h"
#include "lib/service/parse/file/PackFileCmdIn_2.h"
#include "lib/service/parse/file/PackFileCmdIn_3.h"
#include "lib/service/parse/file/PackFileCmdIn_4.h"
#include "lib/service/parse/file/PackFileUtils.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "support/Hex.h"
#include "support/PacketRecorder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>

using namespace vexa;
using namespace vexa::lib;
using test::fromHex;
using test::WireBytes;

namespace {

// The recorder keeps one ordered list over these types, so the index passed to event() is the
// position among all of them, not among events of one class.
const QStringList kFileEvents = {PackFileAssignFileEvent::ASSIGN_FILE,
                                 PackFileAddFileEvent::ADD_FILE,
                                 PackFileSyncFileStateEvent::SYNC_FILE_STATE,
                                 PackFileSyncMediaStateEvent::SYNC_MEDIA_STATE,
                                 PackFileEvent::REMOVE_FILE,
                                 PackFileUpdateMediaStateEvent::UPDATE_MEDIA_STATE,
                                 PackFileEvent::CREATE_FILEID,
                                 PackErrorMessageEvent::PACK_ERROR_MESSAGE};

TEST(FilePackerDecode, FileStateCutsThePositionAndMediaStateKeepsItsFloat) {
    test::PacketRecorder wire(kFileEvents);
    WireBytes doc = test::commandHeader(9, 1);
    // Wire order: id, status, page count, frame count, page, frame, position, opener, slide
    // string. Neighbouring 16-bit fields mostly get different values, so that a swapped read shows
    // up below.
    doc.i32(101).i8(2).i16(12).i16(30).i16(4).i16(2).f32(2.7f).i32(9).utf(QStringLiteral("1,3,2"));
    WireBytes media = test::commandHeader(9, 1);
    // 33.25 has an exact binary form, so the float can be compared with a double for equality.
    media.i32(102).i8(1).f32(33.25f).i32(6).i32(9);
    wire.receive(doc.frame(1, 4, 3) + media.frame(1, 4, 4));

    ASSERT_EQ(wire.types(), (QStringList{PackFileSyncFileStateEvent::SYNC_FILE_STATE,
                                         PackFileSyncMediaStateEvent::SYNC_MEDIA_STATE}));
    const PackFileCmdOt_3& s = wire.event<PackFileSyncFileStateEvent>(0).result;
    EXPECT_EQ(s.id, 101);
    EXPECT_EQ(s.status, 2);
    EXPECT_EQ(s.totalPageNum, 12);
    EXPECT_EQ(s.totalFrames, 30);
    EXPECT_EQ(s.currentPage, 4);
    EXPECT_EQ(s.currentFrame, 2);
    EXPECT_EQ(s.currentPosition, 2);
    EXPECT_EQ(s.openUserId, 9);
    EXPECT_EQ(s.slideStr, QStringLiteral("1,3,2"));
    const PackFileCmdOt_4& m = wire.event<PackFileSyncMediaStateEvent>(1).result;
    EXPECT_EQ(m.id, 102);
    EXPECT_EQ(m.status, 1);
    EXPECT_EQ(m.seekTime, 33.25);
    EXPECT_EQ(m.sequence, 6);
    EXPECT_EQ(m.openUserId, 9);
}

// A list with a count of 0 is a valid answer, not a failed read: the event is raised with its list
// id and an empty file list.
TEST(FilePackerDecode, AddFilesWithNoneStillRaises) {
    test::PacketRecorder wire(kFileEvents);
    wire.receive(test::commandHeader(9, 1).i32(1).i32(77).i32(0).frame(1, 4, 2));
    ASSERT_EQ(wire.types(), QStringList{PackFileAddFileEvent::ADD_FILE});
    EXPECT_EQ(wire.event<PackFileAddFileEvent>(0).result.listId, 77);
    EXPECT_TRUE(wire.event<PackFileAddFileEvent>(0).result.files.isEmpty());
}

// Five frames arrive in one buffer and four events come out. Command 6 raises nothing, and the
// commands after it must still decode, which shows that it does not upset the position in the
// stream.
TEST(FilePackerDecode, UnhandledCommandsRaiseTheirEventsAndSixNothing) {
    test::PacketRecorder wire(kFileEvents);
    const auto head = [] { return test::commandHeader(9, 1); };
    wire.receive(head().i32(5).i32(3).utf(QStringLiteral("3|")).i8(1).frame(1, 4, 1) +
                 head().i32(7).i32(5).frame(1, 4, 5) + head().i32(1).frame(1, 4, 6) +
                 head().i32(8).i8(3).f32(1.5f).i32(2).f32(90.0f).f32(0.5f).frame(1, 4, 7) +
                 head().utf(QStringLiteral("k")).i32(42).frame(1, 4, 8));

    ASSERT_EQ(wire.types(),
              (QStringList{PackFileAssignFileEvent::ASSIGN_FILE, PackFileEvent::REMOVE_FILE,
                           PackFileUpdateMediaStateEvent::UPDATE_MEDIA_STATE, PackFileEvent::CREATE_FILEID}));
    const auto& assign = wire.event<PackFileAssignFileEvent>(0).result;
    EXPECT_EQ(assign.fileId, 5);
    EXPECT_EQ(assign.roomId, 3);
    EXPECT_EQ(assign.fileRoomIds, QStringLiteral("3|"));
    EXPECT_TRUE(assign.isAssgin);
    // PackFileEvent serves several commands and holds its result in a variant. std::get throws if
    // the decoder stored another alternative, so this line checks the result type too.
    const auto& removed = std::get<PackFileCmdOt_5>(wire.event<PackFileEvent>(1).result);
    EXPECT_EQ(removed.listId, 7);
    EXPECT_EQ(removed.fileId, 5);
    const auto& update = wire.event<PackFileUpdateMediaStateEvent>(2).result;
    EXPECT_EQ(update.maxTime, 90.0);
    EXPECT_EQ(update.minTime, 0.5);
    const auto& made = std::get<PackFileCmdOt_8>(wire.event<PackFileEvent>(3).result);
    EXPECT_EQ(made.key, QStringLiteral("k"));
    EXPECT_EQ(made.fileId, 42);
}

// The body after the error code is a complete remove answer. It must not be decoded: with a
// negative code the error event is the single result.
TEST(FilePackerDecode, ANegativeCodeRaisesOnlyTheError) {
    test::PacketRecorder wire(kFileEvents);
    wire.receive(test::responseHeader(-1).i32(5).i32(3).frame(2, 4, 5));
    ASSERT_EQ(wire.types(), QStringList{PackErrorMessageEvent::PACK_ERROR_MESSAGE});
    EXPECT_EQ(wire.event<PackErrorMessageEvent>(0).obj, -1);
}

// Each of the first six frames runs out of bytes at a different place. A frame's failure must
// neither raise a half-filled event nor affect the next frame, so the intact remove command at the
// end is the one event expected.
TEST(FilePackerDecode, TruncatedBodiesFailTheirFrameOnly) {
    test::PacketRecorder wire(kFileEvents);
    const auto head = [] { return test::commandHeader(9, 1); };
    // Kind 5 is a document kind, so a head without pages, page, step and position is an incomplete
    // record.
    const QByteArray noDocumentPart = test::fileRecordHead(3, 5, {}).bytes;
    auto whole = test::fileRecordHead(3, 5, {});
    // documentPart appends to the object passed in and returns a reference to it, so the head has
    // to be a named variable and is itself extended here.
    const QByteArray oneRecord = test::documentPart(whole).bytes;
    // The cuts in order: a record without its document part, a count of 3 with one record, a
    // second record cut to 40 bytes, a count of 400 million with no record at all, a file state
    // ending after its status, and a created key without its file id. The huge count matters
    // because memory or loops sized from it before reading would be costly.
    wire.receive(head().i32(1).i32(77).i32(1).raw(noDocumentPart).frame(1, 4, 2) +
                 head().i32(1).i32(77).i32(3).raw(oneRecord).frame(1, 4, 2) + // counts 3, holds 1
                 head().i32(1).i32(77).i32(2).raw(oneRecord).raw(oneRecord.left(40)).frame(1, 4, 2) +
                 head().i32(1).i32(77).i32(400'000'000).frame(1, 4, 2) +
                 head().i32(101).i8(2).frame(1, 4, 3) + head().utf(QStringLiteral("k")).frame(1, 4, 8) +
                 head().i32(7).i32(5).frame(1, 4, 5));
    ASSERT_EQ(wire.types(), QStringList{PackFileEvent::REMOVE_FILE})
        << wire.types().join(QLatin1Char(' ')).toStdString();
}

// Reading one record by kind.
struct KindCase {
    // Attached to the assertions, since the cases share one test body and would be hard to tell
    // apart in a failure.
    const char* name;
    QByteArray record;
    const char* recordClass; // "media", "document" or "file"
    QString pictureUrl;
    QStringList pagePicUrls;
};

// Needs no state of its own; it ties the test body below to the table of cases.
class PackFileUtilsKinds : public testing::TestWithParam<KindCase> {};

// Reads one record and checks three things: the class chosen from the kind, the picture filled in
// when the record has none, and the common fields, which must come out the same for each kind.
TEST_P(PackFileUtilsKinds, MakesTheRecordOfItsKindWithThePictureDefault) {
    const auto& c = GetParam();
    ByteReader in(c.record);
    const FileVOPtr file = PackFileUtils::onFileUnPack(in);
    // Must stop the test here, as the lines below dereference the record.
    ASSERT_TRUE(in.ok()) << c.name;
    // Nothing may be left over. A kind that skipped its extra part would still give a plausible
    // record, but in a list the next record would then start at the wrong byte.
    EXPECT_TRUE(in.atEnd()) << c.name;
    // Turns the dynamic type into a word: media first, then document, and "file" when neither cast
    // succeeds.
    const QString kind = std::dynamic_pointer_cast<MediaVO>(file)      ? QStringLiteral("media")
                         : std::dynamic_pointer_cast<DocumentVO>(file) ? QStringLiteral("document")
                                                                       : QStringLiteral("file");
    EXPECT_EQ(kind, QLatin1String(c.recordClass)) << c.name;
    EXPECT_EQ(file->pictureUrl, c.pictureUrl) << c.name;
    if (auto doc = std::dynamic_pointer_cast<DocumentVO>(file))
        EXPECT_EQ(doc->pagePicUrls, c.pagePicUrls) << c.name;
    // The helper derives name and relative path from the id, so a record with id 103 must give
    // "name103" and "rel/103".
    EXPECT_EQ(file->fileName, QStringLiteral("name%1").arg(file->id)) << c.name;
    EXPECT_EQ(file->relativePath, QStringLiteral("rel/%1").arg(file->id)) << c.name;
    EXPECT_EQ(file->pathUrl, QStringLiteral("p/x")) << c.name;
    EXPECT_EQ(file->size, 2048) << c.name;
    EXPECT_EQ(file->status, 1) << c.name;
    EXPECT_EQ(file->slideStr, QStringLiteral("1,2")) << c.name;
}

// Makes a document record whose id is its kind plus 100, for example 106 for kind 6. The tail
// holds what the kind adds after the document part and stays empty for kinds that add nothing.
QByteArray doc(int kind, const QString& picture, const QByteArray& tail = {}) {
    auto w = test::fileRecordHead(kind + 100, kind, picture);
    return test::documentPart(w).raw(tail).bytes;
}

// Page list as it travels: a 32-bit count, then each URL with its length prefix. An empty list is
// still four bytes of zero, which differs from leaving the list out.
QByteArray pics(const QStringList& urls) {
    WireBytes w;
    w.i32(int(urls.size()));
    for (const QString& u : urls)
        w.utf(u);
    return w.bytes;
}

// Picture expected for media, flash and slide show records that bring none.
const QString kDefault = QStringLiteral("assets/paint/default.jpg");

// The cases cover the picture rule. The audio case shows that a picture in the record is kept.
// Without one, kinds 1, 2 and 3 take the default, kinds 6 and 9 take the first page, and the other
// document kinds take the path "p/x". Kind 6 also falls back to the path when its page list is
// empty, while kind 8 takes the path even though it has pages. Tails differ too: kinds 6, 8 and 9
// carry a page list, kind 2 one more integer.
INSTANTIATE_TEST_SUITE_P(
    All, PackFileUtilsKinds,
    testing::Values(
        KindCase{"video without renditions",
                 test::fileRecordHead(103, 3, {}).f32(0).utf({}).i32(0).i32(0).bytes,
                 "media",
                 kDefault,
                 {}},
        KindCase{"audio keeps its own picture",
                 test::fileRecordHead(104, 4, QStringLiteral("a.png")).f32(0).utf({}).i32(0).i32(0).bytes,
                 "media",
                 QStringLiteral("a.png"),
                 {}},
        KindCase{"picture package without a picture takes its first page",
                 doc(6, {}, pics({QStringLiteral("1.jpg"), QStringLiteral("2.jpg")})),
                 "document",
                 QStringLiteral("1.jpg"),
                 {QStringLiteral("1.jpg"), QStringLiteral("2.jpg")}},
        KindCase{"picture package without pages takes its path",
                 doc(6, {}, pics({})),
                 "document",
                 QStringLiteral("p/x"),
                 {}},
        KindCase{"office takes its first page",
                 doc(9, {}, pics({QStringLiteral("o.jpg")})),
                 "document",
                 QStringLiteral("o.jpg"),
                 {QStringLiteral("o.jpg")}},
        KindCase{"draft keeps three pages and takes its path",
                 doc(8, {}, pics({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})),
                 "document",
                 QStringLiteral("p/x"),
                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        KindCase{"flash takes the default", doc(1, {}), "document", kDefault, {}},
        KindCase{"slide show reads its version and takes the default",
                 doc(2, {}, WireBytes().i32(3).bytes),
                 "document",
                 kDefault,
                 {}},
        KindCase{"pdf carries only the document part", doc(5, {}), "document", QStringLiteral("p/x"), {}},
        KindCase{"picture", doc(7, {}), "document", QStringLiteral("p/x"), {}},
        KindCase{"temporary document", doc(99, {}), "document", QStringLiteral("p/x"), {}},
        KindCase{"an unknown kind is a document", doc(42, {}), "document", QStringLiteral("p/x"), {}},
        KindCase{"kind 0 with no data",
                 test::fileRecordHead(100, 0, {}).bytes,
                 "file",
                 QStringLiteral("p/x"),
                 {}}));

// Kind 0 has no length for its data: the reader's end is the limit. Whatever follows such a record
// in the same reader would be taken as its data.
TEST(PackFileUtilsRecord, KindZeroTakesEveryByteLeft) {
    ByteReader in(test::fileRecordHead(100, 0, {}).hex("0102030405").bytes);
    const FileVOPtr file = PackFileUtils::onFileUnPack(in);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(file->data, fromHex("0102030405"));
}

// The media part is seek time, subtitle file, two integers (sequence and rendition count, both 2
// here), then a bitrate and a URL for each rendition. The list keeps wire order, so 300 comes
// before 900.
TEST(PackFileUtilsRecord, MediaReadsItsRenditionsInOrder) {
    auto w = test::fileRecordHead(103, 3, {});
    w.f32(4.5f)
        .utf(QStringLiteral("s.srt"))
        .i32(2)
        .i32(2)
        .i32(300)
        .utf(QStringLiteral("l"))
        .i32(900)
        .utf(QStringLiteral("h"));
    ByteReader in(w.bytes);
    auto media = std::dynamic_pointer_cast<MediaVO>(PackFileUtils::onFileUnPack(in));
    ASSERT_TRUE(media);
    EXPECT_EQ(media->seekTime, 4.5);
    EXPECT_EQ(media->subtitleFile, QStringLiteral("s.srt"));
    EXPECT_EQ(media->sequence, 2);
    ASSERT_EQ(media->mediaFileProps.size(), 2);
    EXPECT_EQ(media->mediaFileProps[0].bitrate, 300);
    EXPECT_EQ(media->mediaFileProps[0].fileUrl, QStringLiteral("l"));
    EXPECT_EQ(media->mediaFileProps[1].bitrate, 900);
}

// Compares a written record with bytes built independently by the helpers, then reads it back.
// Comparing bytes first matters: a writer and a reader with the same mistake would still agree
// with each other.
TEST(PackFileUtilsWrite, DraftWithThreePagesIsWrittenFromTheTable) {
    DocumentVO draft;
    // The values are chosen to match what fileRecordHead writes: id 108 gives "name108" and
    // "rel/108", and size, creator, time and the rest equal its constants. Changing either side
    // means changing the other.
    draft.id = 108;
    draft.fileName = QStringLiteral("name108");
    draft.relativePath = QStringLiteral("rel/108");
    // Must not appear in the output, because the remote URL is empty and so lacks the marker that
    // selects this field.
    draft.pathUrl = QStringLiteral("ignored");
    draft.fileType = 8;
    draft.size = 2048;
    draft.status = 1;
    draft.creatorId = 9;
    draft.createUser = QStringLiteral("teacher");
    draft.createTime = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
    draft.remoteId = 5;
    draft.openUserId = 9;
    draft.ext = QStringLiteral("ppt");
    draft.tempFileId = QStringLiteral("t1");
    draft.slideStr = QStringLiteral("1,2");
    draft.totalPageNum = 12;
    draft.currentPage = 3;
    draft.currentFrame = 1;
    draft.pagePicUrls = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    ByteWriter out;
    ASSERT_TRUE(PackFileUtils::onFilePack(draft, out));

    // Without "from7niu" the relative path travels twice; the unset position goes out as 0.
    auto expected = test::fileRecordHead(108, 8, {}, QStringLiteral("rel/108"));
    // Pages 12, page 3 and step 1 repeat the values set on the draft; the page list follows as the
    // tail of kind 8.
    test::documentPart(expected, 12, 3, 1, 0.0f)
        .raw(pics({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(test::toHex(out.data()).toStdString(), test::toHex(expected.bytes).toStdString());
    // The object itself holds 0 after packing, not just the bytes.
    EXPECT_EQ(draft.currentPosition, 0);

    ByteReader in(out.data());
    auto back = std::dynamic_pointer_cast<DocumentVO>(PackFileUtils::onFileUnPack(in));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pagePicUrls, draft.pagePicUrls);
    // Only the 24 leading bits of the time survive the 32-bit float.
    EXPECT_EQ(back->createTime.toMSecsSinceEpoch(), qint64(float(1'700'000'000'000.0)));
    // At this size neighbouring floats are 131,072 ms apart, so the time comes back as
    // 1,700,000,038,912, about 39 seconds late. Code that compares creation times after a transfer
    // cannot expect equality.
    EXPECT_NE(back->createTime.toMSecsSinceEpoch(), 1'700'000'000'000);
}

// Counterpart of the draft test: with the marker in the remote URL, the record carries the path
// URL in its path field and the relative path just once.
TEST(PackFileUtilsWrite, From7niuSendsThePathUrl) {
    DocumentVO pdf;
    pdf.fileType = 5;
    pdf.relativePath = QStringLiteral("rel");
    pdf.pathUrl = QStringLiteral("http://cdn/x.pdf");
    // The marker is found inside a longer URL; the remote URL need not equal it.
    pdf.remoteUrl = QStringLiteral("http://from7niu/x");
    ByteWriter out;
    ASSERT_TRUE(PackFileUtils::onFilePack(pdf, out));
    ByteReader in(out.data());
    const FileVOPtr back = PackFileUtils::onFileUnPack(in);
    EXPECT_EQ(back->relativePath, QStringLiteral("rel"));
    EXPECT_EQ(back->pathUrl, QStringLiteral("http://cdn/x.pdf"));
}

// Checks two state requests against literal frames, then a file list that cannot be written.
TEST(FilePackerEncode, StateRequestsAndAMismatchedFileRefused) {
    test::PacketRecorder wire;
    PackFileCmdIn_3 state;
    state.appModule = 4;
    state.commandType = 3;
    state.forwardType = 2;
    state.userId = 56;
    state.roomId = 1;
    state.fileId = 101;
    state.status = 2;
    state.totalPageNum = 12;
    state.totalFrames = 30;
    state.currentPage = 4;
    state.currentFrame = 2;
    state.currentPosition = 2;
    state.slideStr = QStringLiteral("s");
    // 0x29 is 41: 17 header bytes plus 24 of body. Magic and protocol type were not set, yet go
    // out as 08 01. The position 2 is sent as the float 40000000, and the user id 56 appears a
    // second time, after the position.
    EXPECT_EQ(test::toHex(wire.send(state)).toStdString(),
              test::toHex(fromHex("00000029 08 01 0004 0003 00000038 00000001 0000018bcfe56800 02"
                                  "00000065 02 000c 001e 0004 0002 40000000 00000038 0001 73"))
                  .toStdString());

    PackFileCmdIn_4 media;
    media.appModule = 4;
    media.commandType = 7;
    media.userId = 56;
    media.roomId = 1;
    media.fileId = 102;
    media.status = 1;
    media.seekTime = 1.5;
    media.sequence = 3;
    // 0x22 is 34, 17 header and 17 body bytes; 3fc00000 is 1.5 as a float. The forward type was
    // left unset and goes out as 00.
    EXPECT_EQ(test::toHex(wire.send(media)).toStdString(),
              test::toHex(fromHex("00000022 08 01 0004 0007 00000038 00000001 0000018bcfe56800 00"
                                  "00000066 01 3fc00000 00000003 00000038"))
                  .toStdString());

    PackFileCmdIn_2 add;
    add.appModule = 4;
    add.commandType = 2;
    auto plain = std::make_shared<FileVO>();
    // The kind decides which fields have to be written, and a plain FileVO does not have the
    // document ones. One such file makes the whole request fail with an empty frame instead of
    // sending a shorter record.
    plain->fileType = 5; // a document kind needs a DocumentVO
    add.list = {plain};
    EXPECT_TRUE(wire.send(add).isEmpty());
}

} // namespace
