/*
 * Loads whole configuration files into ClientConfig and checks its static fields, first with the
 * shipped file and then with fixtures that leave out, double or garble elements. Each load goes
 * through initData, which overwrites the fields of the load before, so a test has to load its own
 * file before it reads anything. The font tests skip initData: they take the fonts element from
 * the document and hand it to TalvorStyle, whose static names are reset around each use. The last
 * test checks the number conversions on plain texts.
 */
#include "lib/utils/ClientConfig.h"
#include "lib/utils/TalvorStyle.h"
#include "support/LogCapture.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexa::lib;
using vexa::test::fixture;
using vexa::test::loadXml;
using vexa::test::shippedAsset;

namespace {

// The document needs a name because initData takes it by reference and empties it. The result is
// false when a required list is missing or doubled, even though the other fields are filled.
bool load(const QString& path) {
    QDomDocument doc = loadXml(path);
    return ClientConfig::getInstance().initData(doc);
}

// Turns entries into "lan=text" lines, so one comparison covers language, address and order, and a
// failure prints readable texts.
QStringList lans(const ClientConfig::EntryList& list) {
    QStringList out;
    for (const auto& e : list)
        out << e.lan + u'=' + e.text;
    return out;
}

} // namespace

TEST(ClientConfigShipped, FillsEveryFieldWithTheShippedValues) {
    // Has to stop on failure: the fields are static and could still hold the values of an earlier
    // load.
    ASSERT_TRUE(load(shippedAsset("client_config.xml")));
    using C = ClientConfig;
    EXPECT_EQ(C::audioVolume, 80);
    EXPECT_EQ(C::audioVolume2, 70);
    EXPECT_TRUE(C::isEchoSuppression);
    EXPECT_EQ(C::noiseLevel, -20);
    EXPECT_EQ(C::quality, 6);
    EXPECT_EQ(C::fluent, 0);
    EXPECT_EQ(C::framesPerPacket, 1);
    EXPECT_EQ(C::enhancedOptionMode, "fullDuplex");
    EXPECT_EQ(C::videoQuality, 70);
    EXPECT_EQ(C::camfps, 15);
    EXPECT_EQ(C::kfi, 30);
    // The six texts are kept as a list and also cut into three width and height pairs, in the
    // order sw/sh, w/h, bw/bh.
    EXPECT_EQ(C::camwh, QStringList({"100", "100", "200", "200", "240", "240"}));
    EXPECT_EQ(QList<int>({C::cam_sw, C::cam_sh, C::cam_w, C::cam_h, C::cam_bw, C::cam_bh}),
              QList<int>({100, 100, 200, 200, 240, 240}));
    EXPECT_EQ(C::talvorScreenShare, "TalvorCam");
    EXPECT_EQ(C::talvorCameraName, "TalvorCam");
    EXPECT_EQ(C::relogin, 0);
    EXPECT_EQ(C::heartBeat, 0) << "the heartbeat ships switched off";
    EXPECT_EQ(C::heartBeatTime, 5000);
    EXPECT_FALSE(C::chatIsShowMarquee);
    EXPECT_TRUE(C::chatSystemMessage);
    EXPECT_EQ(C::menulines, 1);
    EXPECT_EQ(C::ncnum, 2);
    EXPECT_EQ(C::bufferTime, 0);
    EXPECT_EQ(C::bufferTimeMax, 0.5);
    // Exact comparison works because the text in the file and the literal 0.1 round to the same
    // double. A float field would fail here.
    EXPECT_EQ(C::tralBufferTime, 0.1);
    EXPECT_EQ(C::tralBufferTimeMax, 1);
    EXPECT_EQ(C::maxPauseBufferTime, 0);
    EXPECT_FALSE(C::audioReliable);
    EXPECT_FALSE(C::videoReliable);
    EXPECT_TRUE(C::useJitterBuffer);
    EXPECT_TRUE(C::audioSampleAccess);
    EXPECT_EQ(C::profile, "baseline");
    EXPECT_EQ(C::level, "2.1");
    EXPECT_FALSE(C::vexaUI.isEmpty());
    EXPECT_FALSE(C::uiswfUrl.isEmpty());
    EXPECT_FALSE(C::componentSwfUrl.isEmpty());
    // The languages carry version 6.30 and the lists below 6.29, so the number cannot be checked
    // as one shared constant.
    EXPECT_EQ(lans(C::languages),
              QStringList({"cn=assets/lan_cn.xml?ver=6.30", "en=assets/lan_en.xml?ver=6.30"}));
    EXPECT_EQ(lans(C::cabinets),
              QStringList({"cn=assets/cn/cabinet.xml?ver=6.29", "en=assets/en/cabinet.xml?ver=6.29"}));
    EXPECT_EQ(lans(C::menus),
              QStringList({"cn=assets/cn/menus.xml?ver=6.29", "en=assets/en/menus.xml?ver=6.29"}));
    EXPECT_EQ(lans(C::smielyUrls),
              QStringList({"cn=assets/smiley.xml?ver=6.29", "en=assets/smiley.xml?ver=6.29"}));
    EXPECT_EQ(lans(C::magicUrls),
              QStringList({"cn=assets/magicSmiley.xml?ver=6.29", "en=assets/magicSmiley.xml?ver=6.29"}));
    EXPECT_EQ(lans(C::courseUrls), QStringList({"cn=assets/cn/course_talvor.xml?ver=6.29",
                                                "en=assets/en/course_talvor.xml?ver=6.29"}));
    EXPECT_EQ(lans(C::contactXmls),
              QStringList({"cn=assets/cn/contact.xml?ver=6.29", "en=assets/en/contact.xml?ver=6.29"}));
    EXPECT_FALSE(C::smileySwfUrl.isEmpty());
    EXPECT_FALSE(C::magicSwfUrl.isEmpty());
    EXPECT_EQ(C::skinXml, "assets/skin.xml?ver=6.29");
    EXPECT_EQ(C::bg, "assets/image/bg.png");
    EXPECT_EQ(C::bgImage, "assets/image/");
    // Only the ends are compared here. The start of each address is checked in the loop further
    // down.
    EXPECT_TRUE(C::userprofileLoad.endsWith("/api/person/userid/"));
    EXPECT_TRUE(C::fileaddUrl.endsWith("/api/doc/addRemoteDocument"));
    EXPECT_TRUE(C::fileSouceUrl.endsWith("/api/course/datas"));
    EXPECT_TRUE(C::filePath.endsWith("/files/upload/"));
    EXPECT_TRUE(C::mediaPath.endsWith(":9990/TalvorMedia/"));
    EXPECT_TRUE(C::loginUrl.endsWith("/app/index.jsp?v="));
    EXPECT_TRUE(C::logoutUrl.endsWith("/userAppPortal.do?method=index"));
    for (const QString& address : {C::userprofileLoad, C::fileaddUrl, C::fileSouceUrl, C::filePath,
                                   C::mediaPath, C::loginUrl, C::logoutUrl})
        EXPECT_TRUE(address.startsWith("http://127.0.0.1"))
            << "shipped addresses stay on this machine: " << address.toStdString();
    // These lists hold texts, not numbers, and their order counts: menu_teacher starts with 5 and
    // 4, not with the smallest.
    EXPECT_EQ(C::top, QStringList({"0", "1", "2"}));
    EXPECT_EQ(C::contact, 112);
    EXPECT_EQ(C::fileCabinet, QStringList({"2", "1", "4", "8"}));
    EXPECT_EQ(C::menu_teacher, QStringList({"5", "4", "2", "6", "3", "7", "8", "9"}));
    EXPECT_EQ(C::menu_leader, QStringList({"3"}));
    EXPECT_EQ(C::menu_member, QStringList({"3", "10"}));
    EXPECT_EQ(C::menu_group, QStringList({"3", "10"}));
    EXPECT_FALSE(C::debug);

    EXPECT_EQ(C::getUrl(C::smielyUrls, "cn"), "assets/smiley.xml?ver=6.29");
    EXPECT_EQ(C::getUrl(C::magicUrls, "en"), "assets/magicSmiley.xml?ver=6.29");
}

TEST(ClientConfigShipped, ShippedFontsPerLanguage) {
    struct Case {
        const char* lan;
        QString f12, f14, other;
    };
    // An entry can name two families. With "en", FONT_12 takes Arial, the other sizes take verdana
    // and FONT_14 joins both as "verdana,Arial". "cn" has the same family twice, so its joined
    // name repeats it, while "jp" gives FONT_14 one name without joining.
    for (const Case& c : {Case{"cn", "冬青黑体", "冬青黑体,冬青黑体", "冬青黑体"},
                          Case{"en", "Arial", "verdana,Arial", "verdana"},
                          Case{"jp", "MS Gothic", "MS Gothic", "MS Gothic"}}) {
        // The names are static, so without the reset a language that set nothing would still show
        // the fonts of the pass before.
        TalvorStyle::resetDefaults();
        QDomDocument doc = loadXml(shippedAsset("client_config.xml"));
        TalvorStyle::init(c.lan, ClientConfig::children(doc.documentElement(), "fonts"));
        EXPECT_EQ(TalvorStyle::FONT_12, c.f12) << c.lan;
        EXPECT_EQ(TalvorStyle::FONT_14, c.f14) << c.lan;
        // Pointers let one loop read the static names as they stand after init.
        for (const QString* f :
             {&TalvorStyle::FONT_16, &TalvorStyle::FONT_17, &TalvorStyle::FONT_18, &TalvorStyle::FONT_20,
              &TalvorStyle::FONT_24, &TalvorStyle::FONT_PAINT_INPUT, &TalvorStyle::FONT_TEACHNAME})
            EXPECT_EQ(*f, c.other) << c.lan;
    }
    TalvorStyle::resetDefaults();
}

TEST(ClientConfigVariants, MissingElementsTakeTheirFallbacks) {
    // The full file goes in first so that the fields are not already zero or empty. A field that
    // the second load failed to touch would keep its shipped value, such as 80 for audioVolume,
    // and be caught.
    ASSERT_TRUE(load(shippedAsset("client_config.xml")));
    ASSERT_TRUE(load(fixture("config/minimal.xml"))) << "the required lists are present";
    using C = ClientConfig;
    EXPECT_EQ(C::audioVolume, 0);
    EXPECT_FALSE(C::isEchoSuppression);
    EXPECT_EQ(C::heartBeatTime, 0);
    EXPECT_FALSE(C::chatSystemMessage);
    EXPECT_FALSE(C::useJitterBuffer);
    EXPECT_EQ(C::bufferTimeMax, 0);
    EXPECT_TRUE(C::talvorScreenShare.isEmpty());
    EXPECT_TRUE(C::bg.isEmpty());
    EXPECT_TRUE(C::enhancedOptionMode.isEmpty());
    // Splitting an empty text gives a list with one empty item, not an empty list, so code that
    // counts the items sees 1. The sizes taken from it are 0.
    EXPECT_EQ(C::camwh, QStringList({""}));
    EXPECT_EQ(C::cam_bw, 0);
    EXPECT_TRUE(C::smielyUrls.isEmpty()) << "a second load replaces the lists too";
    EXPECT_TRUE(C::languages.isEmpty());
    // An empty list is no error for getUrl: the answer is an empty text.
    EXPECT_EQ(C::getUrl(C::smielyUrls, "cn"), "");
    EXPECT_EQ(C::top, QStringList({"0"}));
    EXPECT_EQ(C::contact, 0);
}

TEST(ClientConfigVariants, ConversionsOfOddTexts) {
    ASSERT_TRUE(load(fixture("config/variants.xml")));
    using C = ClientConfig;
    // NaN is unequal even to itself, so EXPECT_EQ could not check it. Missing and empty elements
    // give 0 instead, which makes this the one outcome a caller has to test for separately.
    EXPECT_TRUE(std::isnan(C::audioVolume)) << "a text that is not a number";
    EXPECT_EQ(C::audioVolume2, 0) << "an empty element";
    EXPECT_TRUE(C::isEchoSuppression) << "2 is non-zero";
    EXPECT_EQ(C::noiseLevel, -12.5);
    EXPECT_EQ(C::fluent, 3) << "leading digits";
    EXPECT_EQ(C::camfps, 14) << "cut toward zero";
    EXPECT_EQ(C::kfi, -7) << "cut toward zero";
    // Four items fill the first two pairs and leave the third at 0, so a short list is used as far
    // as it goes.
    EXPECT_EQ(C::camwh.size(), 4);
    EXPECT_EQ(C::cam_w, 200);
    EXPECT_EQ(C::cam_h, 200);
    EXPECT_EQ(C::cam_bw, 0) << "a short camwh list leaves the picture size 0";
    EXPECT_EQ(C::cam_bh, 0);
    EXPECT_EQ(C::heartBeat, 1);
    EXPECT_EQ(C::heartBeatTime, 0) << "missing";
    EXPECT_TRUE(C::chatIsShowMarquee);
    // Only the exact text "true" switches this kind of flag on, unlike isEchoSuppression above,
    // which follows a number.
    EXPECT_FALSE(C::chatSystemMessage) << "True with a capital T";
    EXPECT_FALSE(C::useJitterBuffer) << "a blank before true";
    EXPECT_EQ(C::top, QStringList({"0", " 1", "2"})) << "items are not trimmed";
    EXPECT_EQ(C::fileCabinet, QStringList({""}));
    EXPECT_EQ(C::contact, 0) << "no leading digits";
}

TEST(ClientConfigVariants, GetUrlTakesTheLastEntryOfTheExactLanguage) {
    ASSERT_TRUE(load(fixture("config/variants.xml")));
    // The later of two "cn" entries wins, and "CN" is a language of its own because case counts.
    EXPECT_EQ(ClientConfig::getUrl(ClientConfig::smielyUrls, "cn"), "assets/second.xml");
    EXPECT_EQ(ClientConfig::getUrl(ClientConfig::smielyUrls, "CN"), "assets/upper.xml");
    EXPECT_EQ(ClientConfig::getUrl(ClientConfig::smielyUrls, "en"), "");
    EXPECT_EQ(ClientConfig::getUrl(ClientConfig::smielyUrls, ""), "assets/nolan.xml")
        << "an entry without lan matches the empty language";
    EXPECT_EQ(ClientConfig::getUrl({}, "cn"), "");
    // Joins the two parts with "?ver=", the same form the shipped lists have.
    EXPECT_EQ(ClientConfig::addVersion2Url("assets/a.xml", "6.29"), "assets/a.xml?ver=6.29");
}

TEST(ClientConfigVariants, FontsTakeTheFirstEntryAndIgnoreOtherLanguages) {
    QDomDocument doc = loadXml(fixture("config/variants.xml"));
    const auto fonts = ClientConfig::children(doc.documentElement(), "fonts");
    TalvorStyle::resetDefaults();
    TalvorStyle::init("cn", fonts);
    // This entry names two different families, which shows which name goes where: FONT_12 gets
    // one, FONT_PAINT_INPUT the other, and FONT_14 both with the FONT_12 family last.
    EXPECT_EQ(TalvorStyle::FONT_12, "First");
    EXPECT_EQ(TalvorStyle::FONT_14, "Second,First");
    EXPECT_EQ(TalvorStyle::FONT_PAINT_INPUT, "Second");

    TalvorStyle::resetDefaults();
    // No reset follows until the end of the test, so the defaults have to survive "fr", "de" and
    // "jp" without entries in turn. The "en" call then shows that the same state can still be
    // changed.
    TalvorStyle::init("fr", fonts);
    EXPECT_EQ(TalvorStyle::FONT_12, "宋体") << "a language other than cn, en and jp changes nothing";
    EXPECT_EQ(TalvorStyle::FONT_14, "微软雅黑,宋体");
    TalvorStyle::init("de", fonts);
    TalvorStyle::init("jp", {});
    EXPECT_EQ(TalvorStyle::FONT_24, "微软雅黑") << "no entry, or no fonts element: nothing changes";

    TalvorStyle::init("en", fonts);
    EXPECT_EQ(TalvorStyle::FONT_12, "Solo");
    EXPECT_EQ(TalvorStyle::FONT_14, "Solo,Solo") << "a single family stands for both";
    TalvorStyle::resetDefaults();
}

TEST(ClientConfigVariants, RequiredListsMissingOrDoubledAreReported) {
    // Must exist before the load, or the messages logged by initData would be missed.
    vexa::test::LogCapture log;
    EXPECT_FALSE(load(fixture("config/broken_lists.xml")));
    // A doubled list comes out empty just like a missing one; neither of the two copies is taken.
    EXPECT_TRUE(ClientConfig::top.isEmpty());
    EXPECT_TRUE(ClientConfig::fileCabinet.isEmpty());
    EXPECT_TRUE(ClientConfig::menu_leader.isEmpty());
    EXPECT_EQ(ClientConfig::menu_teacher, QStringList({"5"}));
    EXPECT_EQ(ClientConfig::heartBeatTime, 3000) << "the rest of the file is still read";
    // indexOf gives -1 when no line matches, so 0 or more means the message was logged at some
    // position.
    EXPECT_GE(log.indexOf("functions/top appears 2 times"), 0);
    EXPECT_GE(log.indexOf("functions/fileCabinet appears 0 times"), 0);
    EXPECT_GE(log.indexOf("functions/menu/leader appears 0 times"), 0);
}

TEST(ClientConfigVariants, InitDataReleasesTheDocument) {
    QDomDocument doc = loadXml(shippedAsset("client_config.xml"));
    ClientConfig::getInstance().initData(doc);
    // A caller that still needs the document after initData has to parse it again, as the font
    // tests do.
    EXPECT_TRUE(doc.isNull());
    EXPECT_EQ(&ClientConfig::getInstance(), &ClientConfig::getInstance());
}

TEST(ClientConfigConversions, LeadingIntAndInt) {
    struct Case {
        const char* text;
        int leading, integer;
    };
    // The two differ on "12abc": toLeadingInt stops at the first non-digit and gives 12, toInt
    // wants the whole text to be a number and gives 0. Both skip leading blanks and cut toward
    // zero, so "-3.9" gives -3. Too large a number wraps around 32 bits: 4294967297 is 2^32 + 1
    // and gives 1.
    for (const Case& c : {Case{"", 0, 0}, Case{"0", 0, 0}, Case{"2", 2, 2}, Case{"-20", -20, -20},
                          Case{"+5", 5, 5}, Case{"12abc", 12, 0}, Case{"abc", 0, 0}, Case{"3.9", 3, 3},
                          Case{"-3.9", -3, -3}, Case{"  42", 42, 42}, Case{"4294967297", 1, 1}}) {
        EXPECT_EQ(ClientConfig::toLeadingInt(c.text), c.leading) << c.text;
        EXPECT_EQ(ClientConfig::toInt(c.text), c.integer) << c.text;
    }
}
