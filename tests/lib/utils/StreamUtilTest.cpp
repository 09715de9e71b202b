/*
 * Pins the text form of stream ids, the defaults of a new stream setting and the buffer times
 * chosen by user role. An id joins its parts with "@": the day of the start time in some zone, the
 * organisation if there is one, meeting, user, kind and a closing flag. The table passes the zone
 * explicitly, while one test switches the zone of the process and has to restore it.
 */
#include "lib/utils/StreamUtil.h"
#include "lib/constants/UserRoleType.h"
#include "lib/utils/ClientConfig.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

#include <QTimeZone>
#include <ctime>

using namespace vexa::lib;

namespace {
const QString start = "1441708200000"; // 2015-09-08 10:30 UTC
// At the start time above it is 18:30 of the same day in this zone, but 22:30 of the day before in
// west12. One start therefore gives two dates.
const QTimeZone east8(8 * 3600);
const QTimeZone west12(-12 * 3600);

struct IdCase {
    const char* name;
    QTimeZone zone;
    QString startTime;
    QString meetingId;
    int userId;
    QString kind;
    int orgId;
    QString expected;
};
} // namespace

class StreamUtilIds : public testing::TestWithParam<IdCase> {};

// The flag passed in is "1" for every case, so an id that ends in 0 shows the meeting id
// overriding it.
TEST_P(StreamUtilIds, BuildsTheIdInTheGivenZone) {
    const auto& c = GetParam();
    EXPECT_EQ(StreamUtil::getStreamId(c.zone, c.startTime, c.meetingId, c.userId, c.kind, "1", c.orgId),
              c.expected)
        << c.name;
}

// Organisations -1 and 0 leave their part out, while 1 is kept. An empty meeting id keeps its
// place, which gives "@@". Only a leading 3 turns the flag to 0, so "13" does not. An empty or
// unreadable start counts as 0, which is 1970-01-01 in UTC and still 1969-12-31 west of it. The
// huge start ends on day 13 of month 09 in the year 275760, written without separators.
INSTANTIATE_TEST_SUITE_P(
    All, StreamUtilIds,
    testing::Values(
        IdCase{"organisation, audio", east8, start, "7742", 56, "audio", 10053,
               "20150908@10053@7742@56@audio@1"},
        IdCase{"no organisation, video", east8, start, "7742", 56, "video", -1, "20150908@7742@56@video@1"},
        IdCase{"meeting id beginning with 3", east8, start, "3001", 56, "video", -1,
               "20150908@3001@56@video@0"},
        IdCase{"3 first gives 0 for audio too", east8, start, "3001", 56, "audio", -1,
               "20150908@3001@56@audio@0"},
        IdCase{"only the first character counts", east8, start, "13", 56, "video", -1,
               "20150908@13@56@video@1"},
        IdCase{"empty meeting id", east8, start, "", 56, "video", -1, "20150908@@56@video@1"},
        IdCase{"organisation 0 is none", east8, start, "7742", 56, "video", 0, "20150908@7742@56@video@1"},
        IdCase{"organisation 1 is kept", east8, start, "7742", 56, "video", 1, "20150908@1@7742@56@video@1"},
        IdCase{"the day before west of midnight", west12, start, "7742", 56, "video", -1,
               "20150907@7742@56@video@1"},
        IdCase{"month and day padded", QTimeZone(0), "1420070400000", "7", 1, "audio", -1,
               "20150101@7@1@audio@1"},
        IdCase{"empty start east of Greenwich", east8, "", "7", 1, "audio", -1, "19700101@7@1@audio@1"},
        IdCase{"empty start west of Greenwich", west12, "", "7", 1, "audio", -1, "19691231@7@1@audio@1"},
        IdCase{"an unreadable start counts as 0", QTimeZone(0), "soon", "7", 1, "audio", -1,
               "19700101@7@1@audio@1"},
        // 8.64e15 ms (100 million days) is as far as a start time goes.
        IdCase{"a huge start is held to the last day", QTimeZone(0), "1e300", "7", 1, "audio", -1,
               "2757600913@7@1@audio@1"}));

// For a meeting id that does not begin with 3, audio replaces the given "9" by 1 and video keeps
// it.
TEST(StreamUtilFlag, TheFlagArgumentSurvivesOnlyForOtherKinds) {
    EXPECT_EQ(StreamUtil::getStreamId(east8, start, "7742", 56, "audio", "9"), "20150908@7742@56@audio@1");
    EXPECT_EQ(StreamUtil::getStreamId(east8, start, "7742", 56, "video", "9"), "20150908@7742@56@video@9");
}

// The plain form follows the device's zone: the process zone is switched for the test and restored.
TEST(StreamUtilDeviceZone, FollowsTheProcessTimeZone) {
    const QByteArray saved = qgetenv("TZ");
    // An empty TZ and a missing one are different settings, so the value alone would not tell
    // which of them to restore.
    const bool had = qEnvironmentVariableIsSet("TZ");
    // POSIX zone strings count the other way round: "XST-8" lies 8 hours east of UTC and "YST+12"
    // 12 hours west. They match east8 and west12 and give the same two dates.
    qputenv("TZ", "XST-8");
    // Makes the C library read TZ again; it has to follow each change of the variable, the
    // restoring one included.
    tzset();
    EXPECT_EQ(StreamUtil::getStreamId(start, "7742", 56, "video"), "20150908@7742@56@video@1");
    qputenv("TZ", "YST+12");
    tzset();
    // An expectation and not an assertion, so that the old zone is restored even when the date is
    // wrong.
    EXPECT_EQ(StreamUtil::getStreamId(start, "7742", 56, "video"), "20150907@7742@56@video@1");
    if (had)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
    tzset();
}

TEST(StreamUtilSettings, DefaultsAndBufferTimesByRole) {
    QDomDocument doc = vexa::test::loadXml(vexa::test::shippedAsset("client_config.xml"));
    ClientConfig::getInstance().initData(doc);

    auto s = StreamUtil::newStreamSettingVO("id1", "audio", "play");
    EXPECT_EQ(s->streamId, "id1");
    EXPECT_EQ(s->meidaType, "audio");
    EXPECT_EQ(s->streamType, "play");
    EXPECT_EQ(s->buffertime, 0);
    EXPECT_EQ(s->buffertimeMax, 2);
    EXPECT_EQ(s->volume, 1);
    EXPECT_EQ(s->maxPauseBufferTime, 0);
    EXPECT_FALSE(s->audioReliable);
    EXPECT_TRUE(s->isFlv);
    EXPECT_FALSE(s->videoReliable || s->useJitterBuffer || s->audioSampleAccess);
    EXPECT_TRUE(s->nc.isEmpty() && s->remoteId.isEmpty() && s->profile.isEmpty() && s->level.isEmpty());
    EXPECT_TRUE(StreamUtil::newStreamSettingVO()->streamId.isEmpty());

    struct Case {
        int role;
        double buffer, max;
    };
    // TRIAL and TRIAL_ALL get 0.1 and 1. TRIAL_MEMBER, despite its name, goes with the remaining
    // roles at 0 and 0.5.
    for (const Case& c : {Case{UserRoleType::TRIAL, 0.1, 1}, Case{UserRoleType::TRIAL_ALL, 0.1, 1},
                          Case{UserRoleType::TRIAL_MEMBER, 0, 0.5}, Case{UserRoleType::EMBED_GUEST, 0, 0.5},
                          Case{UserRoleType::TEACHER, 0, 0.5}, Case{UserRoleType::MEMBER, 0, 0.5}}) {
        auto setting = StreamUtil::newStreamSettingVO("x", "video", "play");
        // Changes the setting in place; the volume and id checks guard the fields it must leave
        // alone.
        StreamUtil::checkBufferTime(*setting, c.role);
        EXPECT_EQ(setting->buffertime, c.buffer) << "role " << c.role;
        EXPECT_EQ(setting->buffertimeMax, c.max) << "role " << c.role;
        EXPECT_EQ(setting->volume, 1) << "nothing else changes";
        EXPECT_EQ(setting->streamId, "x");
    }
    EXPECT_EQ(StreamUtil::getScreenShareStreamId(56), "TalvorCam56");
}
