/*
 * Feeds invocation parameters to a freshly started client and checks the user and meeting records
 * it makes from them. Parameters come either from an invocation address, where values are text or
 * absent, or from a page's JSON, where numbers stay numbers. Both ways meet in apply, which
 * dispatches INIT_WEB_PARAMS and reads the two models straight afterwards. The tests then fix the
 * conversion rules: defaults, decoding, rounding and the embedded guest.
 */
#include "app/utils/InvocationUrl.h"
#include "lib/constants/UserConstants.h"
#include "lib/events/LoginEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/SystemModel.h"
#include "support/LoginFakes.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace vexa;
using lib::LoginEvent;

namespace {

// The records are read after the client that made them is gone, so they are held here by pointer.
struct Records {
    lib::UserVOPtr user;
    lib::MeetingVOPtr meeting;
};

// No event loop runs between the dispatch and the reading, so the records have to be complete when
// dispatchEvent returns.
Records apply(const QVariantMap& params) {
    test::LoginFakes fakes;
    test::ClientHarness client(fakes.overrides());
    client.start();
    auto& injector = client.context().injector();
    client.context().bus().dispatchEvent(LoginEvent(LoginEvent::INIT_WEB_PARAMS, params));
    auto self = injector.getInstance<lib::IUserModel>()->userself();
    // Without an own participant the user is null, which the caller has to check before reading
    // it.
    return {self ? self->uservo() : nullptr, injector.getInstance<lib::IMeetingModel>()->meetingVO()};
}

Records fromUrl(const char* url) {
    return apply(app::InvocationUrl::parse(QString::fromUtf8(url)));
}
// Keeps the JSON types, which matters for user_id: the number 0 makes a guest, while the text 0
// from an address is a real id. Text that is not valid JSON would give an empty map.
Records fromPage(const char* json) {
    return apply(QJsonDocument::fromJson(QByteArray(json)).object().toVariantMap());
}

} // namespace

TEST(InitWebParams, TheOwnParticipantFromTheUrlOrThePage) {
    struct Case {
        const char* name;
        Records records;
        int userId;
        int role;
        const char* userName;
        const char* nickName;
    };
    // Each entry starts and ends its own client while the array is being built, so all the records
    // exist before the loop begins. A guest also loses the role it asked for: role=1 becomes 8.
    const Case cases[] = {
        {"a member", fromUrl("vexaapp://user_id=56&user_name=li&nick_name=%E5%B0%8F%E6%9D%8E&role=1"), 56, 1,
         "li", "小李"},
        {"the last user_id wins", fromUrl("vexaapp://user_id=56&user_id=57&role=1"), 57, 1, "", ""},
        {"the text 0 is an id", fromUrl("vexaapp://user_id=0&user_name=z&nick_name=z&role=1"), 0, 1, "z",
         "z"},
        {"no user_id: an embedded guest", fromUrl("vexaapp://role=1"), 0, 8, "EMBED_GUEST8", "EMBED_GUEST0"},
        {"an empty user_id: an embedded guest", fromUrl("vexaapp://user_id=&role=1"), 0, 8, "EMBED_GUEST8",
         "EMBED_GUEST0"},
        {"the number 0 from the page: an embedded guest", fromPage(R"({"user_id":0,"role":1})"), 0, 8,
         "EMBED_GUEST8", "EMBED_GUEST0"},
        {"numbers from the page", fromPage(R"({"user_id":56.9,"role":"2","user_name":7})"), 56, 2, "7", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.records.user) << c.name;
        EXPECT_EQ(c.records.user->userId, c.userId) << c.name;
        EXPECT_EQ(c.records.user->role, c.role) << c.name;
        EXPECT_EQ(c.records.user->userName, QString::fromUtf8(c.userName)) << c.name;
        EXPECT_EQ(c.records.user->nickName, QString::fromUtf8(c.nickName)) << c.name;
        EXPECT_EQ(c.records.user->fromType(), lib::UserConstants::FROM_MOBILE_A) << c.name;
    }
}

TEST(InitWebParams, TheMeetingRecord) {
    // Keys are matched exactly as spelled, seesionStartTime included. The name and the title both
    // arrive percent-encoded, but only the title is decoded.
    auto full = fromUrl("vexaapp://token=YWJjZA==&sessionId=305&sessionName=%E8%AF%BE&confMRoomId=7"
                        "&seesionStartTime=1700000000&seesionEndTime=1700000000123&remote_url=127.0.0.1"
                        "&remote_port=8400&topTitle=%E6%A0%87&language_name=en&audioFMS_url=rtmp://h/a"
                        "&mode=3.7&orgId=x&auth= 12 ")
                    .meeting;
    EXPECT_EQ(full->token, "YWJjZA==");
    EXPECT_EQ(full->meetingId, "305");
    EXPECT_EQ(full->meetingName, "%E8%AF%BE") << "the session name is not decoded";
    EXPECT_EQ(full->confMRoomId, 7);
    // The ten-digit 1700000000 is multiplied by 1000. The thirteen-digit end time counts as
    // milliseconds already, and the nine-digit value further down is left alone too.
    EXPECT_EQ(full->meetingStartTime, "1700000000000") << "seconds become milliseconds";
    EXPECT_EQ(full->meetingEndTime, "1700000000123");
    EXPECT_EQ(full->remote_url, "127.0.0.1");
    EXPECT_EQ(full->remote_port, 8400);
    EXPECT_EQ(full->topTitle, "标");
    EXPECT_EQ(full->language, "en");
    EXPECT_EQ(full->audioFMS_url, "rtmp://h/a");
    EXPECT_EQ(full->mode, 3) << "cut towards zero";
    EXPECT_EQ(full->orgId, 0) << "not a number";
    EXPECT_EQ(full->auth, 12) << "surrounding spaces allowed";

    // Leaves out sessionId and topTitle so that both have to fall back on sessionName.
    auto sparse = fromUrl("vexaapp://sessionName=math&seesionStartTime=123456789&language_name=").meeting;
    EXPECT_EQ(sparse->meetingId, "math") << "no sessionId: the session name";
    EXPECT_EQ(sparse->topTitle, "math") << "no topTitle: the session name";
    EXPECT_EQ(sparse->meetingStartTime, "123456789") << "nine digits stay";
    EXPECT_EQ(sparse->language, "cn") << "an empty language is cn";
    EXPECT_EQ(sparse->token, "");

    // A lone flag is a key without a value, so every field checked here comes from an absent key.
    auto none = fromUrl("vexaapp://flag").meeting;
    EXPECT_EQ(none->meetingId, "");
    EXPECT_EQ(none->language, "cn");
    EXPECT_EQ(none->clientConfigUrl, "") << "an absent key overwrites the default";

    // 4294967297 is 2^32 + 1, so 1 remains in 32 bits. The fraction is dropped, not rounded down:
    // -1.5 gives -1, not -2.
    auto wrapped = fromPage(R"({"remote_port":4294967297,"confServerPort":-1.5})").meeting;
    EXPECT_EQ(wrapped->remote_port, 1) << "wrapped to 32 bits";
    EXPECT_EQ(wrapped->confServerPort, -1);
}
