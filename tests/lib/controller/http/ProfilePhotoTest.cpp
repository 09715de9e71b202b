/*
 * Exercises the path from a photo request to a displayed head icon: the profile is fetched first,
 * then the picture it names, then the cache is filled and an update event goes out. Commands pass
 * the work along by events on the bus, and the tests watch both that bus and the requests arriving
 * at a local server. Waiting is done by spinning the event loop until a condition holds, then
 * draining it where the absence of further work matters. The addresses are static configuration,
 * so the fixture saves and restores them.
 */
#include "lib/controller/http/GetUserPhotoFromHttp.h"
#include "lib/controller/http/GetUserProfileFromHttp.h"
#include "lib/controller/http/PhotoLoadFailedCommand.h"
#include "lib/controller/http/RetUserPhotoCommand.h"
#include "lib/controller/http/RetUserProfileCommand.h"
#include "lib/events/HeadIconEvent.h"
#include "lib/events/http/HttpEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/events/http/HttpUserGetProfileEvent.h"
#include "lib/events/http/HttpUserRetPhotoEvent.h"
#include "lib/events/http/HttpUserRetProfileEvent.h"
#include "lib/service/http/HttpService.h"
#include "lib/utils/ClientConfig.h"
#include "support/JoinRoadContext.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/Spin.h"
#include "support/http/HttpTestServer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

using namespace vexa;
using namespace vexa::lib;
using test::EventRecorder;
using test::HttpResponse;
using test::JoinRoadContext;

namespace {

// Makes a real encoded picture whose size serves as its identity: a 4 by 3 image found later must
// have come from here. The buffer has to be open before the image can be saved into it.
QByteArray png(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return bytes;
}

// The profile chain of the mobile table over the real HTTP service and a loopback web site. The
// photo server's addresses ("http://img...") are rewritten to the main site's ("http://127..."), so
// a profile that names the photo server still loads from 127.0.0.1.
class ProfilePhoto : public testing::Test {
protected:
    void SetUp() override {
        // Registered before the chain is bound: the registry asks for every new participant's photo.
        ctx.addUser(7, 1, 1);
        ctx.addUser(8, 1, 1);
        auto& map = ctx.commands;
        // Each stage is bound to the event that starts it: get photo, get profile, profile
        // returned, photo returned, and HTTP error. Leaving one out would stall the chain at that
        // point.
        map.mapEvent<GetUserPhotoFromHttp, HttpUserGetPhotoEvent>(HttpUserGetPhotoEvent::GET_PHOTO);
        map.mapEvent<GetUserProfileFromHttp, HttpUserGetProfileEvent>(HttpUserGetProfileEvent::GET_PROFILE);
        map.mapEvent<RetUserProfileCommand, HttpUserRetProfileEvent>(HttpUserRetProfileEvent::RET_PROFILE);
        map.mapEvent<RetUserPhotoCommand, HttpUserRetPhotoEvent>(HttpUserRetPhotoEvent::RET_PHOTO);
        map.mapEvent<PhotoLoadFailedCommand, HttpEvent>(HttpEvent::ERROR);
        // TearDown restores by position, so this order and the indexes there must change together.
        saved = {ClientConfig::userprofileLoad, ClientConfig::photoServerPrefix, ClientConfig::mainSitePrefix,
                 ClientConfig::oldDefaultPhoto};
        ClientConfig::userprofileLoad = site.url(QStringLiteral("/api/person/userid/"));
        ClientConfig::photoServerPrefix = QStringLiteral("http://img");
        ClientConfig::mainSitePrefix = QStringLiteral("http://127");
        ClientConfig::oldDefaultPhoto = site.url(QStringLiteral("/images/defaultuser.jpg"));
        site.route(QStringLiteral("/photo/7.png"), HttpResponse::ok(png(4, 3), "image/png"));
    }
    void TearDown() override {
        ClientConfig::userprofileLoad = saved[0];
        ClientConfig::photoServerPrefix = saved[1];
        ClientConfig::mainSitePrefix = saved[2];
        ClientConfig::oldDefaultPhoto = saved[3];
    }

    // The photo server's address of a path of the loopback site.
    QString onPhotoServer(const QString& path) const {
        // Only the leading part is swapped; port and path stay, so applying the configured rewrite
        // in the other direction gives back the reachable address.
        return site.url(path).replace(QStringLiteral("http://127"), QStringLiteral("http://img"));
    }
    // Serves a profile for the id in the path. The id in the body is the same unless profileUserId
    // is given; 0 means "same". The address goes into the JSON text unescaped, so it must contain
    // no quotes or backslashes.
    void profileSays(int userId, const QString& photoUrl, int profileUserId = 0) {
        site.route(QStringLiteral("/api/person/userid/%1/").arg(userId),
                   HttpResponse::ok(QStringLiteral(R"({"user_id":%1,"sex":1,"photo_url":"%2"})")
                                        .arg(profileUserId ? profileUserId : userId)
                                        .arg(photoUrl)
                                        .toUtf8(),
                                    "application/json"));
    }
    // Puts the profile in place directly, so a test starts at the photo stage. The user must be
    // registered already.
    void givenProfile(int userId, const QString& photoUrl) {
        auto profile = std::make_shared<UserProfileVO>();
        profile->user_id = userId;
        profile->photo_url = photoUrl;
        ctx.users()->getUser(userId)->setUserprofile(profile);
    }
    void askPhoto(int userId) {
        HttpUserGetPhotoEvent ask;
        ask.userId = userId;
        ctx.bus.dispatchEvent(ask);
    }
    std::vector<const HeadIconEvent*> updates() const {
        return heard.all<HeadIconEvent>(HeadIconEvent::UPDATE_PHOTO);
    }
    std::shared_ptr<IImageCacheModel> cache() { return ctx.injector.getInstance<IImageCacheModel>(); }

    JoinRoadContext ctx;
    test::HttpTestServer site;
    test::LogCapture log;
    // Declared after ctx because it listens on that context's bus. It records successes and errors
    // together, which lets a test wait for either outcome.
    EventRecorder heard{ctx.bus, {HeadIconEvent::UPDATE_PHOTO, HttpEvent::ERROR}};
    QStringList saved;
};

TEST_F(ProfilePhoto, AProfileThenItsPhotoFromTheMainSiteThenTheCacheWithoutADownload) {
    profileSays(7, onPhotoServer(QStringLiteral("/photo/7.png")));
    askPhoto(7);
    // The captured log is attached because a timeout alone would not say which stage stopped.
    ASSERT_TRUE(test::spinUntil([&] { return !updates().empty(); })) << log.lines.join(u'\n').toStdString();
    EXPECT_EQ(site.hits(QStringLiteral("/api/person/userid/7/")), 1);
    EXPECT_EQ(site.hits(QStringLiteral("/photo/7.png")), 1);
    EXPECT_EQ(updates().front()->userId, 7);
    EXPECT_EQ(updates().front()->bitmap.size(), QSize(4, 3));
    EXPECT_EQ(cache()->getUserPhoto(7).size(), QSize(4, 3));
    const auto profile = ctx.users()->getUser(7)->userprofile();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->photo_url, site.url(QStringLiteral("/photo/7.png")))
        << "the rewritten address is kept";
    EXPECT_EQ(profile->sex, 1);
    // The profile request comes first, so the last one is the picture. Its query is checked
    // separately, as hits are counted by path alone.
    const auto& photoRequest = site.requests().last();
    EXPECT_TRUE(photoRequest.query.hasQueryItem(QStringLiteral("ver")));

    askPhoto(7);
    // No spinning before this check: the second update must be raised inside the dispatch itself.
    EXPECT_EQ(updates().size(), 2u) << "answered from the cache at once";
    test::drainEvents();
    // Still the one profile and one photo request; draining first gives a stray download time to
    // arrive and be counted.
    EXPECT_EQ(site.requests().size(), 2);
}

TEST_F(ProfilePhoto, TenRequestsDuringASlowDownloadMakeOneDownloadAndEachStageWaitsForItsOwn) {
    profileSays(7, site.url(QStringLiteral("/photo/7.png")));
    // Held responses keep each stage in progress for as long as the test wants, so the overlap
    // does not depend on timing.
    site.hold(QStringLiteral("/api/person/userid/7/"));
    site.hold(QStringLiteral("/photo/7.png"));
    for (int i = 0; i < 10; ++i)
        askPhoto(7);
    ASSERT_TRUE(
        test::spinUntil([&] { return site.heldCount(QStringLiteral("/api/person/userid/7/")) == 1; }));
    site.release(QStringLiteral("/api/person/userid/7/"));
    ASSERT_TRUE(test::spinUntil([&] { return site.heldCount(QStringLiteral("/photo/7.png")) == 1; }));
    // The second ten arrive when the profile is known but the picture is still loading, which is a
    // different guard from the first ten's.
    for (int i = 0; i < 10; ++i)
        askPhoto(7);
    test::drainEvents();
    EXPECT_EQ(site.heldCount(QStringLiteral("/photo/7.png")), 1);
    EXPECT_TRUE(updates().empty());
    site.release(QStringLiteral("/photo/7.png"));
    ASSERT_TRUE(test::spinUntil([&] { return !updates().empty(); }));
    test::drainEvents();
    EXPECT_EQ(site.hits(QStringLiteral("/api/person/userid/7/")), 1);
    EXPECT_EQ(site.hits(QStringLiteral("/photo/7.png")), 1);
    // Twenty requests end in a single update, since those that came during the download were
    // absorbed rather than queued.
    EXPECT_EQ(updates().size(), 1u);
}

struct FailedPhotoCase {
    const char* name;
    HttpResponse response; // what the photo address answers
    const char* scheme;    // of the photo address
    // True when the download itself succeeds but yields no picture: an update with a null bitmap
    // goes out. False when the load fails: an error event comes instead.
    bool raisesWithoutImage;
};

class FailedPhoto : public ProfilePhoto, public testing::WithParamInterface<FailedPhotoCase> {};

TEST_P(FailedPhoto, LeavesNoCacheEntryAndTheNextRequestDownloadsAgain) {
    const FailedPhotoCase& c = GetParam();
    site.route(QStringLiteral("/photo/8.png"), c.response);
    QString address = site.url(QStringLiteral("/photo/8.png"));
    // Turns the address into one of another scheme; for the "http:" rows it changes nothing.
    address.replace(QStringLiteral("http:"), QString::fromLatin1(c.scheme));
    givenProfile(8, address);
    // Events accumulate, so round 1 waits for one and round 2 for two. The second request starts
    // only after the first has failed, and would never produce an event if the failure left the
    // user marked as loading.
    for (int round = 1; round <= 2; ++round) {
        askPhoto(8);
        ASSERT_TRUE(test::spinUntil([&] { return heard.events.size() == size_t(round); })) << c.name;
    }
    EXPECT_TRUE(cache()->getUserPhoto(8).isNull()) << c.name;
    if (c.raisesWithoutImage) {
        ASSERT_EQ(updates().size(), 2u) << c.name;
        EXPECT_TRUE(updates()[0]->bitmap.isNull()) << c.name;
        // Two hits show that the null result was not taken for a cached answer.
        EXPECT_EQ(site.hits(QStringLiteral("/photo/8.png")), 2) << c.name;
    } else {
        EXPECT_TRUE(updates().empty()) << c.name << ": a failed download ends its chain";
        EXPECT_EQ(heard.count(HttpEvent::ERROR), 2) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, FailedPhoto,
    testing::Values(FailedPhotoCase{"a body that is not a picture",
                                    HttpResponse::ok("<html>oops</html>", "text/html"), "http:", true},
                    FailedPhotoCase{"a missing photo", HttpResponse::withStatus(404), "http:", false},
                    FailedPhotoCase{"an address that is not http or https",
                                    HttpResponse::ok(png(2, 2), "image/png"), "ftp:", false}));

TEST_F(ProfilePhoto, TheOldDefaultPictureIsNotDownloadedAndAnEmptyServiceAsksForNothing) {
    givenProfile(7, ClientConfig::oldDefaultPhoto);
    askPhoto(7);
    // Finding the log line proves the request reached the default-picture branch; the silence
    // checked below could also come from a chain that never started.
    EXPECT_GE(
        log.indexOf(QStringLiteral("GetUserPhotoFromHttp 默认的旧头像") + ClientConfig::oldDefaultPhoto), 0);

    // User 8 has no profile, so this request would need the profile service, whose address is now
    // cleared.
    ClientConfig::userprofileLoad.clear();
    askPhoto(8);
    askPhoto(99); // not registered
    test::drainEvents();
    // Covers all three requests at once: nothing went to the site and neither an update nor an
    // error was raised.
    EXPECT_TRUE(site.requests().isEmpty());
    EXPECT_TRUE(heard.events.empty());
    EXPECT_GE(log.indexOf(QStringLiteral("获取用户99头像时，没有取到user")), 0);
}

TEST_F(ProfilePhoto, AProfileIsStoredOnTheParticipantItNamesWhosePhotoIsThenAskedFor) {
    site.route(QStringLiteral("/photo/8.png"), HttpResponse::ok(png(2, 2), "image/png"));
    // Asked about user 7, the service answers with user_id 8. The id in the answer decides, so 8
    // gets the profile and the photo while 7 stays without a profile.
    profileSays(7, site.url(QStringLiteral("/photo/8.png")), 8);
    askPhoto(7);
    ASSERT_TRUE(test::spinUntil([&] { return !updates().empty(); }));
    EXPECT_EQ(updates().front()->userId, 8);
    EXPECT_EQ(ctx.users()->getUser(7)->userprofile(), nullptr);
    ASSERT_NE(ctx.users()->getUser(8)->userprofile(), nullptr);
    EXPECT_FALSE(cache()->getUserPhoto(8).isNull());
}

} // namespace

TEST_F(ProfilePhoto, FiftyThousandArrivalsMakeABoundedNumberOfProfileRequests) {
    // Every profile request fails quickly, so no photo stage follows and the total counts profile
    // requests alone.
    site.setFallback([](const test::HttpRequest&) { return HttpResponse::withStatus(404); });
    constexpr int arrivals = 50000;
    // Ids run from 1000 to 50999, clear of the 7 and 8 registered in SetUp. The test does not spin
    // the event loop in between, so requests pile up against the limits.
    for (int id = 1000; id < 1000 + arrivals; ++id)
        ctx.addUser(id, 1, 1); // each registered participant asks for his photo, so for his profile
    auto http = std::static_pointer_cast<HttpService>(ctx.injector.getInstance<IHttpService>());
    EXPECT_LE(http->runningLoads(), HttpService::MAX_RUNNING);
    EXPECT_LE(http->waitingLoads(), HttpService::MAX_WAITING);
    // Both counts must reach zero, since a finished load can make room for a waiting one.
    ASSERT_TRUE(test::spinUntil([&] { return http->runningLoads() == 0 && http->waitingLoads() == 0; }));
    test::drainEvents();
    // The upper bound is what the service could hold at once; the lower bound shows that requests
    // really went out and the limit did not simply block everything.
    EXPECT_LE(site.requests().size(), HttpService::MAX_RUNNING + HttpService::MAX_WAITING);
    EXPECT_GE(site.requests().size(), HttpService::MAX_RUNNING);
    // Checks the first and last arrivals, so a loading mark left behind at either end of the flood
    // would be noticed.
    EXPECT_FALSE(cache()->profileLoading(1000)) << "a dropped request may be asked again";
    EXPECT_FALSE(cache()->profileLoading(1000 + arrivals - 1));
}
