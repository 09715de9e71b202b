/*
 * Runs the resource loader, the clip package reader, the movie and the movie loader against
 * fixture files and a local HTTP server. Items are added under an address or id, start() begins
 * the run, and a single completion or error arrives later from the event loop; only then are
 * contents looked up. The later tests feed in damaged packages and downloads that never finish.
 * The assets folder override is static, so the fixture sets it and clears it around each test.
 */
#include "platform/loader/ResourceLoader.h"
#include "platform/loader/AssetLocator.h"
#include "platform/loader/ClipMovie.h"
#include "platform/loader/MovieLoader.h"
#include "support/http/HttpTestServer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

using namespace vexa;
using platform::ResourceLoader;

namespace {

// A missing fixture gives empty bytes instead of an error.
QByteArray fixture(const QString& name) {
    QFile f(QStringLiteral(VEXA_TEST_FIXTURES "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A loader over the fixture folder that records what it reports.
class ResourceLoaderRun : public testing::Test {
protected:
    void SetUp() override {
        platform::AssetLocator::setAssetsDirOverride(VEXA_TEST_FIXTURES);
        loader.setOnComplete([this] { reports << "complete"; });
        loader.setOnError([this](const QString& text) { reports << "error " + text; });
    }
    void TearDown() override { platform::AssetLocator::setAssetsDirOverride({}); }
    // Waits for a report beyond those already recorded and returns false if none arrives in time.
    // The check right after start() requires that nothing is reported before control returns to
    // the event loop.
    bool run() {
        const int before = int(reports.size());
        loader.start();
        EXPECT_TRUE(reports.size() == before) << "reports come from the event loop, not from start()";
        return QTest::qWaitFor([&] { return reports.size() > before; });
    }

    ResourceLoader loader;
    QStringList reports;
};

} // namespace

TEST_F(ResourceLoaderRun, ReadsEachKindFromTheAssetsFolderByAddressOrId) {
    loader.add("assets/loader/doc.xml?ver=6.29", {"doc", false});
    loader.add("/assets/loader/pic.png");
    loader.add("assets/clip/lesson.swf");
    loader.add("clip/lesson.clip", {"", true}); // a folder package fetched "as bytes"
    // The query makes this a different address from the clip above, so the same file is held
    // twice: once as a package and once as plain bytes.
    loader.add("assets/clip/lesson.swf?raw", {"raw", true});
    ASSERT_TRUE(run());
    EXPECT_EQ(reports, QStringList{"complete"});
    EXPECT_FALSE(loader.isRunning());

    EXPECT_EQ(loader.bytes("doc"), fixture("loader/doc.xml"));
    // The item was added with the id "doc" but is found by its full address too, query included.
    EXPECT_EQ(loader.content("assets/loader/doc.xml?ver=6.29").toByteArray(), fixture("loader/doc.xml"));
    EXPECT_EQ(loader.image("/assets/loader/pic.png").size(), QSize(24, 24));
    EXPECT_EQ(loader.displayContent("/assets/loader/pic.png").value<QImage>().size(), QSize(24, 24));
    const auto zipped = loader.clip("assets/clip/lesson.swf");
    ASSERT_TRUE(zipped);
    EXPECT_EQ(zipped->scenes().size(), 2);
    EXPECT_TRUE(loader.displayContent("assets/clip/lesson.swf").value<platform::ClipPackagePtr>());
    // A folder has no bytes of its own to hand out, so it is read as a clip even though it was
    // added as raw.
    EXPECT_TRUE(loader.clip("clip/lesson.clip"));
    EXPECT_EQ(loader.bytes("raw"), fixture("clip/lesson.swf"));
    EXPECT_FALSE(loader.clip("raw"));
}

TEST_F(ResourceLoaderRun, FailuresReportOnceAndStayUntilRemoved) {
    struct Case {
        const char* address;
        const char* why;
    };
    for (const Case& c :
         {Case{"assets/loader/missing.png", "no such file"},
          Case{"assets/loader/doc.xml.png", "no such file"},
          Case{"assets/clip/broken.swf", "not a clip package"}, Case{"file:///etc/hostname", "refused"},
          Case{"assets/../../etc/hostname", "refused"}}) {
        reports.clear();
        // Each round pairs a picture that loads with one item that fails, so a single failure must
        // turn the whole run into an error.
        loader.add("assets/loader/pic.png");
        loader.add(c.address);
        ASSERT_TRUE(run()) << c.address;
        // Gives the event loop another turn, so a second report would have arrived before the
        // count is checked.
        QTest::qWait(0);
        ASSERT_EQ(reports.size(), 1) << c.address;
        EXPECT_TRUE(reports.first().startsWith("error")) << c.address;
        EXPECT_TRUE(reports.first().contains(c.why)) << reports.first().toStdString();
        EXPECT_TRUE(loader.has(c.address));
        EXPECT_FALSE(loader.isLoaded(c.address));
        // Clears the failed item so that the next round deals with its own failure only.
        loader.removeFailed();
        EXPECT_FALSE(loader.has(c.address));
    }
    EXPECT_TRUE(loader.isLoaded("assets/loader/pic.png")) << "loaded items survive removeFailed";
    loader.removeAll();
    EXPECT_FALSE(loader.has("assets/loader/pic.png"));
}

TEST_F(ResourceLoaderRun, LoadsOverHttpAndTurnsHttpErrorsIntoFailures) {
    test::HttpTestServer server;
    server.route("/doc/p1.png", test::HttpResponse::ok(fixture("loader/pic.png"), "image/png"));
    server.route("/doc/lesson.swf", test::HttpResponse::ok(fixture("clip/lesson.swf")));
    // Answered as a success, so the failure has to come from decoding the body and not from the
    // HTTP status.
    server.route("/doc/fake.png", test::HttpResponse::ok("<html>sorry</html>", "text/html"));
    loader.add(server.url("/doc/p1.png?ver=3"));
    loader.add(server.url("/doc/lesson.swf"));
    ASSERT_TRUE(run());
    EXPECT_EQ(reports, QStringList{"complete"});
    EXPECT_EQ(loader.image(server.url("/doc/p1.png?ver=3")).size(), QSize(24, 24));
    EXPECT_TRUE(loader.clip(server.url("/doc/lesson.swf")));
    // The route is matched by path, while the query of the added address still reaches the server.
    EXPECT_EQ(server.requests().first().query.queryItemValue("ver"), "3");

    for (const char* path : {"/doc/none.png", "/doc/fake.png"}) {
        reports.clear();
        loader.add(server.url(path));
        ASSERT_TRUE(run());
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports.first().startsWith("error")) << path;
    }
    // The reports are cleared at the start of each pass, so what remains here belongs to the last
    // path, fake.png.
    EXPECT_TRUE(reports.first().contains("not a picture"));
}

TEST_F(ResourceLoaderRun, RemovingAnItemInFlightNeitherFailsNorHangsTheRun) {
    test::HttpTestServer server;
    server.hold("/slow.png");
    loader.add("assets/loader/pic.png");
    loader.add(server.url("/slow.png"));
    loader.start();
    // Waits until the server holds the request, so the removal below hits an item that is really
    // in flight.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount("/slow.png") == 1; }));
    // With the slow item gone nothing is outstanding, so the run has to finish as complete and not
    // wait for the held response.
    loader.remove(server.url("/slow.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }));
    EXPECT_EQ(reports, QStringList{"complete"});
    server.release("/slow.png");
}

TEST(ClipPackage, TheFolderAndTheZipGiveTheSameScenesLabelsAndFrames) {
    QString error;
    const auto folder = platform::ClipPackage::fromFolder(VEXA_TEST_FIXTURES "/clip/lesson.clip", &error);
    const auto zipped = platform::ClipPackage::fromBytes(fixture("clip/lesson.swf"), &error);
    for (const auto& pkg : {folder, zipped}) {
        ASSERT_TRUE(pkg) << error.toStdString();
        EXPECT_EQ(pkg->frameRate(), 12);
        ASSERT_EQ(pkg->scenes().size(), 2);
        EXPECT_EQ(pkg->scenes().at(1).name, "main");
        EXPECT_EQ(pkg->sceneIndex("main"), 1);
        EXPECT_EQ(pkg->totalFrames(), 5);
        EXPECT_EQ(pkg->scenes().at(1).labels.at(1).name, "end");
        // Scenes count from 0 and frames from 1. The second scene has three frames, so frame 4 is
        // null, and so is any frame of scene 2, which does not exist.
        EXPECT_EQ(pkg->frame(1, 3).size(), QSize(24, 24));
        EXPECT_TRUE(pkg->frame(1, 4).isNull());
        EXPECT_TRUE(pkg->frame(2, 1).isNull());
        // Names that climb out of the package or start at the root are not found, although the
        // first of them names a real fixture beside the folder.
        EXPECT_FALSE(pkg->file("../lesson.swf"));
        EXPECT_FALSE(pkg->file("/etc/hostname"));
    }
    EXPECT_EQ(folder->frame(0, 2), zipped->frame(0, 2));
}

TEST(ClipPackage, RefusesWhatIsNotAWholePackage) {
    QByteArray flipped = fixture("clip/lesson.swf");
    const int at = int(flipped.indexOf("\"frameRate\""));
    // indexOf gives -1 when the text is not found, and the write below would then change an
    // unrelated byte.
    ASSERT_GT(at, 0);
    // Position 3 is the first "a" of the quoted name, which becomes "frXmeRate". The manifest is
    // still well-formed JSON, so the checksum is what exposes the change.
    flipped[at + 3] = 'X'; // stored entry: the checksum no longer matches
    QByteArray truncated = fixture("clip/lesson.swf");
    // A zip ends with its directory and closing record, so cutting the tail leaves the entries
    // without an intact index.
    truncated.chop(30);
    for (const QByteArray& bytes :
         {flipped, truncated, fixture("clip/broken.swf"), QByteArray("PK\x03\x04")}) {
        QString error;
        EXPECT_FALSE(platform::ClipPackage::fromBytes(bytes, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(platform::ClipPackage::fromFolder(VEXA_TEST_FIXTURES "/loader"));
}

TEST(ClipMovie, PlaysAcrossScenesStopsAndNamesTheLabelsItEnters) {
    auto movie =
        platform::ClipMovie(platform::ClipPackage::fromFolder(VEXA_TEST_FIXTURES "/clip/lesson.clip"));
    QStringList labels;
    movie.setLabelListener([&](const QString& name, int scene, int frame) {
        labels << QStringLiteral("%1@%2:%3").arg(name).arg(scene).arg(frame);
    });
    EXPECT_TRUE(movie.isPlaying());
    // From frame 1 of the first scene the ticks reach 0:2, 1:1, 1:2, 1:3 and then 0:1 again,
    // written as scene:frame. Play therefore wraps to the start, and "begin" is heard on that
    // return, not for the starting position.
    for (int i = 0; i < 5; ++i)
        movie.tick();
    EXPECT_EQ(labels, QStringList({"step1@1:2", "end@1:3", "begin@0:1"}));
    movie.gotoAndStop(9, "main");
    EXPECT_EQ(movie.currentSceneName(), "main");
    EXPECT_EQ(movie.currentFrame(), 3) << "clamped into the scene";
    movie.tick();
    EXPECT_EQ(movie.currentFrame(), 3) << "stopped";
    // An unknown scene name leaves the playhead where it was.
    movie.gotoAndStop(1, "nowhere");
    EXPECT_EQ(movie.currentFrame(), 3);
    EXPECT_FALSE(movie.currentImage().isNull());
}

TEST(MovieLoader, ReportsFromTheEventLoopAndRefusesBytesThatAreNoMovie) {
    platform::MovieLoader loader;
    QStringList trace;
    loader.setOnInit([&](platform::ClipMovie& m) {
        trace << "init";
        // Init comes before complete and hands over the movie, so a stop made here still holds
        // once loading is done.
        m.stop();
    });
    loader.setOnComplete([&] { trace << "complete"; });
    loader.setOnError([&](const QString&) { trace << "error"; });
    loader.loadBytes(fixture("clip/lesson.swf"));
    EXPECT_TRUE(trace.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return trace.size() == 2; }));
    EXPECT_EQ(trace, QStringList({"init", "complete"}));
    EXPECT_FALSE(loader.content()->isPlaying());
    loader.loadBytes("<html>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return trace.size() == 3; }));
    EXPECT_EQ(trace.last(), "error");
    // A failed load also drops the movie from the load before it.
    EXPECT_FALSE(loader.content());
}

namespace {

// Downloads that never end, end far beyond their cap, or stop coming, for each kind of item.
struct HostileDownloadCase {
    const char* name;
    const char* path;
    // Fetches the item as plain bytes, whatever its address ends in.
    bool raw;
    test::HttpStream body;
    bool stalls;
};

// The default stallAfter of -1 is for bodies that keep coming; otherwise it is the number of bytes
// sent before the server goes quiet.
test::HttpStream streamed(test::HttpStream::Framing framing, qint64 declared = 0, qint64 stallAfter = -1) {
    test::HttpStream s;
    s.framing = framing;
    s.declaredLength = declared;
    s.stallAfter = stallAfter;
    return s;
}

// ResourceLoaderRun already derives from testing::Test, so the parameter comes in through the
// interface class and not through TestWithParam.
class HostileDownload : public ResourceLoaderRun, public testing::WithParamInterface<HostileDownloadCase> {};

TEST_P(HostileDownload, StopsAtItsCapOrItsStallFailsTheRunAndFreesWhatItRead) {
    const HostileDownloadCase& c = GetParam();
    constexpr qint64 cap = 1024 * 1024;
    ResourceLoader::Limits limits;
    // The same cap of 1 MiB is set for pictures, packages and text, so each case meets it whatever
    // kind of item it loads.
    limits.pictureBytes = limits.packageBytes = limits.textBytes = cap;
    limits.stallMs = 300;
    loader.setLimits(limits);
    test::HttpTestServer server;
    server.stream(c.path, c.body);
    loader.add(server.url(c.path), {QString(), c.raw});
    loader.start();
    // Waits here instead of through run(), because streaming up to the cap may need more than the
    // default waiting time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }, 20000)) << c.name;
    ASSERT_EQ(reports.size(), 1) << c.name;
    EXPECT_TRUE(reports.first().startsWith("error")) << c.name;
    EXPECT_FALSE(loader.isLoaded(server.url(c.path))) << c.name;
    EXPECT_EQ(loader.bufferedBytes(), 0) << c.name;
    // A stalled body ends after 1000 bytes, far below the cap, so only the stall limit can have
    // stopped it. For the others the server may have sent somewhat more than the loader read,
    // hence 24 MiB of slack, still far less than the 1 GiB one case declares.
    if (c.stalls)
        EXPECT_EQ(server.streamed(c.path), c.body.stallAfter) << c.name;
    else
        EXPECT_LT(server.streamed(c.path), cap + 24 * 1024 * 1024) << c.name;
    // The server must see the connection closed, which shows that the download was dropped and not
    // just ignored.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.streamClosedByPeer(c.path); })) << c.name;
}

using Framing = test::HttpStream::Framing;

INSTANTIATE_TEST_SUITE_P(
    All, HostileDownload,
    testing::Values(HostileDownloadCase{"a document picture without end", "/doc/p1.png", false,
                                        streamed(Framing::Close), false},
                    HostileDownloadCase{"a slide show package in endless chunks", "/doc/slides.swf", true,
                                        streamed(Framing::Chunked), false},
                    HostileDownloadCase{"a clip package declaring 1 GiB", "/doc/lesson.swf", false,
                                        streamed(Framing::Length, qint64(1) << 30), false},
                    HostileDownloadCase{"an XML file without end", "/doc/pages.xml", false,
                                        streamed(Framing::Close), false},
                    HostileDownloadCase{"a picture that stops coming", "/doc/p2.png", false,
                                        streamed(Framing::Chunked, 0, 1000), true}));

} // namespace
