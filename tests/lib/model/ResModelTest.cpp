/*
 * Runs the resource model in a live event loop against fixture files and a local HTTP server, and
 * judges it mainly by the order of the events it raises. Requests enter through addLoad or a
 * getter and are loaded batch by batch, while listeners on the bus turn load events and the
 * requesters' own event pairs into lines of one trace. A test queues its requests, calls settle()
 * to let the loop empty the queue, then compares the whole trace. The contents of completions are
 * collected beside it, as is the latest load event. SetUp registers the listeners and initialises
 * the model before any request is made.
 */
#include "lib/model/ResModel.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/ILoadEvent.h"
#include "lib/events/LoadEvent.h"
#include "platform/loader/AssetLocator.h"
#include "support/http/HttpTestServer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

using namespace vexa;
using lib::LoadEvent;
using lib::ResModel;

namespace {

// A requester's own event: carries a name so the trace tells pairs apart.
class PairEvent : public fw::Event, public lib::ILoadEvent {
public:
    PairEvent(QString type, QString who)
        : Event(std::move(type))
        , who(std::move(who)) {}
    // The copy keeps who and content_, so a cloned event is traced and answered just like its
    // original.
    std::unique_ptr<fw::Event> clone() const override { return std::make_unique<PairEvent>(*this); }
    QVariant content() const override { return content_; }
    // The model puts the loaded picture or movie in here before it raises the completion, and the
    // pair.done listener reads it back.
    void setContent(const QVariant& content) override { content_ = content; }
    QString who;
    QVariant content_;
};

// A file that cannot be opened gives an empty array, so a missing fixture shows up later as a
// failed load and not here.
QByteArray fixture(const QString& name) {
    QFile f(QStringLiteral(VEXA_TEST_FIXTURES "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ResModelLoads : public testing::Test {
protected:
    void SetUp() override {
        // The override is static state shared by the whole process, which is why TearDown clears
        // it.
        platform::AssetLocator::setAssetsDirOverride(VEXA_TEST_FIXTURES);
        injector.mapSingletonOf<lib::IResModel, ResModel>();
        // The tests call members of the concrete class, such as queuedCount, so the interface
        // pointer is cast back.
        model = std::dynamic_pointer_cast<ResModel>(injector.getInstance<lib::IResModel>());
        for (const QString& type : {LoadEvent::START, LoadEvent::COMPLETE, LoadEvent::ERROR})
            bus.addEventListener(type, [this](const fw::Event& e) {
                const auto& load = static_cast<const LoadEvent&>(e);
                const QString tag = e.type() == LoadEvent::START      ? "start"
                                    : e.type() == LoadEvent::COMPLETE ? "complete"
                                                                      : "error";
                // Gives lines such as "start bitmap": the stage, then the resource type of the
                // batch.
                trace << tag + " " + load.resType;
                // Copied, because the reference is good only while the event is being dispatched.
                last = load;
            });
        for (const char* type : {"pair.start", "pair.done"})
            bus.addEventListener(type, [this](const fw::Event& e) {
                const auto& p = static_cast<const PairEvent&>(e);
                trace << p.type() + " " + p.who;
                // Only completions carry a result. Answers therefore come in the order of the
                // pair.done lines, without gaps for requests that failed.
                if (p.type() == "pair.done") answers.append(p.content_);
            });
        model->setMode(ResModel::AIR_MODE);
        model->init();
    }
    void TearDown() override { platform::AssetLocator::setAssetsDirOverride({}); }

    lib::LoadEventPair pair(const QString& who) {
        // The first event of a pair is raised when a request has to wait for a load, the second
        // when its result is there.
        return {std::make_shared<PairEvent>("pair.start", who),
                std::make_shared<PairEvent>("pair.done", who)};
    }
    // Spins the event loop until the queue is empty and returns false if the default time limit of
    // qWaitFor passes first. The count includes the batch being loaded, so zero means that the
    // last one has finished too.
    bool settle() {
        return QTest::qWaitFor([&] { return model->queuedCount() == 0; });
    }

    // Declared before the injector, which takes its address, and so also destroyed after it.
    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    std::shared_ptr<ResModel> model;
    QStringList trace;
    QList<QVariant> answers;
    LoadEvent last{QString()};
};

} // namespace

TEST_F(ResModelLoads, BatchesLoadOneAtATimeInTheOrderQueued) {
    model->addLoad({"assets/loader/doc.xml?ver=6.29", "assets/loader/pic.png"}, ResModel::RES_INIT);
    model->addLoad({"clip/lesson.swf"}, ResModel::RES_SPRITE);
    // One address that is already queued drops this whole batch: the count stays at 2, and the
    // trace has no "again" line, not even for other.png.
    model->addLoad({"assets/loader/pic.png", "other.png"}, "again"); // pic.png is queued already
    EXPECT_EQ(model->queuedCount(), 2);
    ASSERT_TRUE(settle());
    // A batch raises one start and one completion however many addresses it holds; the first one
    // here has two.
    EXPECT_EQ(trace, QStringList({"start initRes", "complete initRes", "start sprite", "complete sprite"}));
    // On completion resUrls is a flat list of the batch's addresses. On an error it is a list of
    // lists, as the failure tests below show.
    EXPECT_EQ(last.resUrls, QVariantList{"clip/lesson.swf"});
    EXPECT_TRUE(model->getSprite("clip/lesson.swf").value<platform::ClipPackagePtr>());
    EXPECT_EQ(model->getRes("assets/loader/pic.png").value<QImage>().size(), QSize(24, 24));
}

TEST_F(ResModelLoads, APictureIsAnsweredByStartThenCompletionOnceAndFromTheCacheAfterwards) {
    EXPECT_TRUE(model->getBitmap("assets/loader/pic.png", pair("first")).isNull());
    // Asked again while queued: its start goes out now and its completion comes with the load.
    EXPECT_TRUE(model->getBitmap("assets/loader/pic.png", pair("second")).isNull());
    ASSERT_TRUE(settle());
    // The batch starts inside the first request, so "start bitmap" comes before the second
    // requester's start. The second request adds no batch of its own; the single completion
    // answers both in the order they asked.
    EXPECT_EQ(trace, QStringList({"pair.start first", "start bitmap", "pair.start second", "complete bitmap",
                                  "pair.done first", "pair.done second"}));
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.at(1).value<QImage>().size(), QSize(24, 24));

    trace.clear();
    // No settle() is needed, since a cached picture is returned and its completion raised within
    // the call.
    const QImage cached = model->getBitmap("assets/loader/pic.png", pair("third"));
    EXPECT_EQ(cached.size(), QSize(24, 24));
    EXPECT_EQ(trace, QStringList{"pair.done third"}) << "a hit raises the completion alone, at once";
    EXPECT_EQ(answers.last().value<QImage>(), cached);
}

TEST_F(ResModelLoads, MoviesAreBuiltOnceAndAnMcMovieDoesNotPlayByItself) {
    test::HttpTestServer server;
    // The server hands out the same movie that lies in the fixtures folder, so its hit counter
    // shows how often the model really fetched it.
    server.route("/doc/lesson.swf", test::HttpResponse::ok(fixture("clip/lesson.swf")));
    const QString remote = server.url("/doc/lesson.swf");
    EXPECT_FALSE(model->getMovieClip(remote, pair("mc")));
    EXPECT_FALSE(model->getPPT("assets/clip/lesson.clip", pair("ppt"))); // a folder package
    EXPECT_FALSE(model->getOffice("assets/clip/lesson.swf", pair("office")));
    ASSERT_TRUE(settle());
    // The requesters' starts go out as they ask, but of the three batches only the first starts at
    // once. That puts "start mc" early, while "start ppt" and "start office" each wait for the
    // pair.done line before them.
    EXPECT_EQ(trace, QStringList({"pair.start mc", "start mc", "pair.start ppt", "pair.start office",
                                  "complete mc", "pair.done mc", "start ppt", "complete ppt", "pair.done ppt",
                                  "start office", "complete office", "pair.done office"}));
    ASSERT_EQ(answers.size(), 3);
    const auto mc = answers.at(0).value<platform::ClipMoviePtr>();
    ASSERT_TRUE(mc);
    // A movie from getMovieClip stands on frame 1, whereas the one from getPPT below is already
    // playing.
    EXPECT_FALSE(mc->isPlaying());
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_TRUE(answers.at(1).value<platform::ClipMoviePtr>()->isPlaying());
    EXPECT_TRUE(answers.at(2).value<platform::ClipMoviePtr>());

    trace.clear();
    // The cache gives back the same movie object, not another one built from the same bytes, and
    // the server is not asked again.
    EXPECT_EQ(model->getMovieClip(remote, pair("again")), mc);
    EXPECT_EQ(trace, QStringList{"pair.done again"});
    EXPECT_EQ(server.hits("/doc/lesson.swf"), 1);
    EXPECT_FALSE(model->getOffice(remote, pair("office again"))) << "the office cache is its own";
    // The loader's earlier item of that address goes first, so the document is fetched anew.
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.hits("/doc/lesson.swf"), 2);
    EXPECT_TRUE(answers.last().value<platform::ClipMoviePtr>());
}

TEST_F(ResModelLoads, AFailedBatchRaisesOnlyTheErrorWithEveryQueuedListAndTheQueueGoesOn) {
    model->getBitmap("assets/loader/missing.png", pair("lost"));
    model->getBitmap("assets/loader/pic.png", pair("next"));
    model->addLoad({"assets/loader/doc.xml", "assets/clip/lesson.swf"}, ResModel::RES_XML);
    ASSERT_TRUE(settle());
    // The requester "lost" hears its start but no completion, so it can learn of the failure only
    // from the model's error event. The next batch starts right after that error.
    EXPECT_EQ(trace, QStringList({"pair.start lost", "start bitmap", "pair.start next", "error bitmap",
                                  "start bitmap", "complete bitmap", "pair.done next", "start xml",
                                  "complete xml"}));
    trace.clear();
    model->getBitmap("assets/loader/missing.png", pair("retry"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(trace, QStringList({"pair.start retry", "start bitmap", "error bitmap"}))
        << "failed items were removed";
    // The outer list has one entry per batch in the queue and the inner one holds that batch's
    // addresses. Here one batch with one address was queued.
    EXPECT_EQ(last.resUrls, QVariantList{QVariantList{"assets/loader/missing.png"}});
}

TEST_F(ResModelLoads, TheErrorListsEveryQueuedBatch) {
    QVariantList heard;
    bus.addEventListener(LoadEvent::ERROR, [&](const fw::Event& e) {
        // Keeps the first error only. An error raised for a later batch would list a shorter queue
        // and overwrite the list under test.
        if (heard.isEmpty()) heard = static_cast<const LoadEvent&>(e).resUrls;
    });
    model->addLoad({"assets/loader/missing.png"}, ResModel::RES_BITMAP);
    model->addLoad({"a.png", "b.png"}, ResModel::RES_BITMAP);
    model->addLoad({"c.xml"}, ResModel::RES_XML);
    ASSERT_TRUE(settle());
    // The failing batch is itself in the list, at the front, and two batches of the same type stay
    // separate entries.
    EXPECT_EQ(heard, QVariantList({QVariantList{"assets/loader/missing.png"}, QVariantList{"a.png", "b.png"},
                                   QVariantList{"c.xml"}}));
}

TEST_F(ResModelLoads, AddressesOutsideTheAssetsFolderOrTheWebAreRefusedWithTheModelsError) {
    // The rows cover a file scheme, a path that climbs out of the folder with "..", the same climb
    // with the dots written as %2e, and two schemes that are not web addresses.
    for (const char* address :
         {"file:///etc/hostname", "assets/../../../etc/hostname", "%2e%2e/tests/CMakeLists.txt",
          "ftp://127.0.0.1/x.png", "data:image/png;base64,AAAA"}) {
        // One model serves all rows, so the trace and the answers must start empty for each of
        // them.
        trace.clear();
        answers.clear();
        EXPECT_TRUE(model->getBitmap(address, pair("x")).isNull());
        ASSERT_TRUE(settle());
        // A refusal takes the same road as a failed load: the start events still go out, then the
        // error, and no completion follows.
        EXPECT_EQ(trace, QStringList({"pair.start x", "start bitmap", "error bitmap"})) << address;
        EXPECT_TRUE(answers.isEmpty());
    }
}

TEST_F(ResModelLoads, AnXmlDocumentIsParsedOnceAndKeptByAddress) {
    const QString url = "assets/loader/doc.xml?ver=6.29";
    // The first call returns a null document and queues the load. This getter takes no event pair,
    // so a caller waits for the load event and asks again.
    EXPECT_TRUE(model->getXML(url).isNull());
    ASSERT_TRUE(settle());
    EXPECT_EQ(trace, QStringList({"start xml", "complete xml"}));
    const QDomDocument first = model->getXML(url);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.documentElement().elementsByTagName("icon").size(), 2);
    // Comparing two QDom nodes tests whether they refer to the same underlying node, so a document
    // parsed a second time from the same text would fail here.
    EXPECT_TRUE(model->getXML(url).documentElement() == first.documentElement()) << "the same document";

    model->addLoad({"assets/loader/bad.xml"}, ResModel::RES_XML);
    ASSERT_TRUE(settle());
    // An address whose text does not parse still yields a null document after its batch has ended.
    EXPECT_TRUE(model->getXML("assets/loader/bad.xml").isNull());

    model->reset();
    EXPECT_TRUE(model->getXML(url).documentElement() == first.documentElement())
        << "reset empties the loader only; the kept document is still given";
}

TEST_F(ResModelLoads, ADocumentThatIsNoMovieEndsItsBatchWithTheError) {
    model->getPPT("assets/loader/doc.xml", pair("ppt"));
    model->getBitmap("assets/loader/pic.png", pair("pic"));
    ASSERT_TRUE(settle());
    // The XML file can be read but no movie can be built from it, so "error ppt" stands where
    // "complete ppt" would be and the requester gets no completion. The picture queued behind it
    // still loads.
    EXPECT_EQ(trace, QStringList({"pair.start ppt", "start ppt", "pair.start pic", "error ppt",
                                  "start bitmap", "complete bitmap", "pair.done pic"}));
}

TEST_F(ResModelLoads, ABatchQueuedWhileAMovieIsBuiltWaitsForIt) {
    model->getMovieClip("assets/clip/lesson.swf", pair("mc"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return trace.size() == 2; })); // loaded, movie not built yet
    model->addLoad({"assets/loader/pic.png"}, ResModel::RES_SPRITE);
    ASSERT_TRUE(settle());
    // The sprite batch may start only after "pair.done mc": a movie batch holds its place in the
    // queue until the movie is built and handed to its requester.
    EXPECT_EQ(trace, QStringList({"pair.start mc", "start mc", "complete mc", "pair.done mc", "start sprite",
                                  "complete sprite"}));
}

TEST_F(ResModelLoads, TheDocumentCommandsFileLoadEventsCarryThePictureAndEmptyAddressesAreLeftOut) {
    QVariant heard;
    bus.addEventListener(lib::FileLoadEvent::LOAD_IMAGE_COMPLETE, [&](const fw::Event& e) {
        heard = static_cast<const lib::FileLoadEvent&>(e).content();
    });
    // A pair may consist of other event classes than PairEvent, since the model fills in the
    // result through the shared load-event interface.
    model->getBitmap("assets/loader/pic.png",
                     {std::make_shared<lib::FileLoadEvent>(lib::FileLoadEvent::LOAD_START),
                      std::make_shared<lib::FileLoadEvent>(lib::FileLoadEvent::LOAD_IMAGE_COMPLETE)});
    model->addLoad({"", "assets/loader/doc.xml", ""}, ResModel::RES_INIT);
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard.value<QImage>().size(), QSize(24, 24));
    // The first two lines belong to the picture's batch. Its requester events leave no lines,
    // because the fixture listens for the "pair." types and the model's load events.
    EXPECT_EQ(trace.mid(2), QStringList({"start initRes", "complete initRes"}));
    EXPECT_EQ(last.resUrls, QVariantList{"assets/loader/doc.xml"});
}
