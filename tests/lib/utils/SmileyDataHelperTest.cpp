/*
 * Pins the entry tables and code lists that SmileyDataHelper builds from the two shipped XML
 * lists, and how custom and failed entries are added and taken out again. The order matters:
 * initData takes the documents, then initSmileyDatas builds the tables and appends the codes to
 * the lists. All of this is static state, so every test starts and ends with resetForTest.
 */
#include "lib/utils/SmileyDataHelper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

using namespace vexa::lib;

namespace {

// Reads from the source tree through a compile-time path. A file that cannot be opened gives an
// empty document and no error here; the failure shows in the table sizes.
QDomDocument shipped(const char* name) {
    QFile f(QStringLiteral(VEXA_SOURCE_DIR "/assets/") + name);
    QDomDocument doc;
    if (f.open(QIODevice::ReadOnly)) doc.setContent(&f);
    return doc;
}

class SmileyTables : public testing::Test {
protected:
    void SetUp() override {
        // Needed even on a fresh start of a test, because building appends to the code lists:
        // codes left from before would double them.
        SmileyDataHelper::resetForTest();
        SmileyDataHelper::getInstance().initData(shipped("smiley.xml"), shipped("magicSmiley.xml"));
        SmileyDataHelper::initSmileyDatas();
    }
    void TearDown() override { SmileyDataHelper::resetForTest(); }
};

} // namespace

TEST_F(SmileyTables, TheShippedListsBuildTablesAndCodeListsOfTheRightShape) {
    const auto& smileys = *SmileyDataHelper::smileyConfig;
    ASSERT_EQ(smileys.size(), 133);
    ASSERT_EQ(SmileyDataHelper::magicSmileyConfig->size(), 27);
    // 133 codes plus the two line breaks at the end; the magic list has 27 plus the same two.
    EXPECT_EQ(SmileyDataHelper::ids.size(), 135);
    EXPECT_EQ(SmileyDataHelper::sysIds, SmileyDataHelper::ids);
    EXPECT_EQ(SmileyDataHelper::ids.mid(133), QStringList({"\n", "\r"}));
    EXPECT_EQ(SmileyDataHelper::magicIds.size(), 29);
    EXPECT_EQ(SmileyDataHelper::magicIds.mid(27), QStringList({"\n", "\r"}));

    // The one entry out of sequence: gif225 sits at index 108, so the loop below checks its
    // picture name here and skips it there.
    EXPECT_EQ(smileys.at(108)->iconUrl, "gif225");
    EXPECT_EQ(smileys.at(108)->iconStr, QStringLiteral(u"发送表情：男性"));
    // Runs from 100 to 233, which is 134 numbers. Without 215, which no entry uses, and 225, which
    // is checked above, 132 remain for the 133 entries less the skipped one. The counter therefore
    // ends at 234.
    int expected = 100;
    // One to three characters of the given range. The two names in Latin letters, NO and OK, are
    // let through separately.
    const QRegularExpression chinese(QStringLiteral(u"^[\u4e00-\u9fff]{1,3}$"));
    for (int i = 0; i < smileys.size(); ++i) {
        const QString name = smileys.at(i)->iconStr.mid(SmileyDataHelper::SMILEY_PREFIX.size());
        EXPECT_TRUE(name == "NO" || name == "OK" || chinese.match(name).hasMatch()) << name.toStdString();
        EXPECT_EQ(smileys.at(i)->iconType, "movieClip");
        EXPECT_EQ(smileys.at(i)->type, 0);
        if (i == 108) continue;
        if (expected == 215) ++expected;
        if (expected == 225) ++expected;
        // The counter moves on inside the expectation, which evaluates its arguments once. The
        // file checks below use the entry's own name and not the counter.
        EXPECT_EQ(smileys.at(i)->iconUrl, QStringLiteral("gif%1").arg(expected++)) << "entry " << i + 1;
        EXPECT_TRUE(QFile::exists(QStringLiteral(VEXA_SOURCE_DIR "/assets/smile/") + smileys.at(i)->iconUrl +
                                  ".png"));
        EXPECT_TRUE(QFile::exists(QStringLiteral(VEXA_SOURCE_DIR "/assets/swf/smile/") +
                                  smileys.at(i)->iconUrl + ".swf"));
    }
    EXPECT_EQ(expected, 234);
    EXPECT_TRUE(SmileyDataHelper::ids.contains(QStringLiteral(u"发送表情：NO")));
    EXPECT_TRUE(SmileyDataHelper::ids.contains(QStringLiteral(u"发送表情：OK")));
    // A code that begins another would make the rich text pick the shorter smiley.
    const QStringList all = SmileyDataHelper::ids.mid(0, 133) + SmileyDataHelper::magicIds.mid(0, 27);
    // Compares each code with each other across both lists, with the closing line breaks cut off.
    for (const QString& a : all)
        for (const QString& b : all)
            EXPECT_TRUE(a == b || !b.startsWith(a)) << a.toStdString() << " / " << b.toStdString();
}

TEST_F(SmileyTables, EntriesCarryTheirCodesAndTheMagicNamesAreFoundByIcon) {
    // Looked up by picture name, so the check does not depend on the place in the list.
    const auto rose =
        std::find_if(SmileyDataHelper::smileyConfig->begin(), SmileyDataHelper::smileyConfig->end(),
                     [](const SmileyVOPtr& vo) { return vo->iconUrl == "gif162"; });
    // Has to stop the test on failure, as the end iterator must not be dereferenced below.
    ASSERT_NE(rose, SmileyDataHelper::smileyConfig->end());
    EXPECT_EQ((*rose)->iconStr, QStringLiteral(u"发送表情：玫瑰"));
    EXPECT_EQ(SmileyDataHelper::SMILEY_PREFIX.size(), 5);
    EXPECT_EQ(SmileyDataHelper::MAGIC_PREFIX.size(), 7);

    const auto& ms02 = SmileyDataHelper::magicSmileyConfig->at(1);
    EXPECT_EQ(ms02->iconUrl, "ms02");
    EXPECT_EQ(ms02->iconStr, QStringLiteral(u"发送魔法表情：Keep going"));
    // mName is the code without its seven-character prefix, and getMagicName finds it by icon. An
    // ordinary smiley's icon gives an empty text.
    EXPECT_EQ(ms02->mName, "Keep going");
    EXPECT_EQ(ms02->type, 1);
    EXPECT_EQ(SmileyDataHelper::getMagicName("ms02"), "Keep going");
    EXPECT_EQ(SmileyDataHelper::getMagicName("gif100"), "");
    for (const auto& vo : *SmileyDataHelper::magicSmileyConfig)
        EXPECT_LE(vo->mName.size(), 20);
}

TEST_F(SmileyTables, CustomAndFailedEntriesComeAfterTheSystemCodesAndGoAgain) {
    // A copy of the table itself and not of the pointer, since the calls below change the table in
    // place.
    const SmileyDataHelper::Table before = *SmileyDataHelper::smileyConfig;
    const QStringList idsBefore = SmileyDataHelper::ids;
    const auto custom = SmileyDataHelper::addCustomSmileyData(QImage(4, 4, QImage::Format_ARGB32), "pic:1");
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->iconType, "bitmapData");
    EXPECT_EQ(SmileyDataHelper::ids.last(), "pic:1");
    // Custom codes go to ids alone; sysIds keeps to the system codes.
    EXPECT_FALSE(SmileyDataHelper::sysIds.contains("pic:1"));
    EXPECT_EQ(SmileyDataHelper::smileyConfig->last(), custom);

    // Table and code list are shortened together, so that they stay in step before the failed
    // entries are added.
    SmileyDataHelper::smileyConfig->removeLast();
    SmileyDataHelper::ids.removeLast();
    SmileyDataHelper::addFailSmileyData("broken.png");
    SmileyDataHelper::addFailSmileyData("broken2.png");
    EXPECT_EQ(SmileyDataHelper::smileyConfig->size(), 135);
    SmileyDataHelper::removeFailSmileyData("broken.png");
    // Removing a name twice, or one that was never added, must do no harm. "broken2.png" is left
    // for removeAllFailSmileyData.
    SmileyDataHelper::removeFailSmileyData("broken.png");
    SmileyDataHelper::removeFailSmileyData("never-added");
    SmileyDataHelper::removeAllFailSmileyData();
    EXPECT_EQ(*SmileyDataHelper::smileyConfig, before);
    EXPECT_EQ(SmileyDataHelper::ids, idsBefore);
}

TEST_F(SmileyTables, ARebuildMakesFreshTablesButAppendsToTheCodeLists) {
    // Holds on to the first table. The rebuild has to put a new one in smileyConfig and must not
    // clear the old one, which keeps its 133 entries and the custom one.
    const auto held = SmileyDataHelper::smileyConfig;
    SmileyDataHelper::addCustomSmileyData(QImage(), "custom");
    SmileyDataHelper::initSmileyDatas();
    EXPECT_NE(SmileyDataHelper::smileyConfig, held);
    EXPECT_EQ(held->size(), 134) << "a control keeps the list it was given";
    EXPECT_EQ(SmileyDataHelper::smileyConfig->size(), 133);
    // 135 from the first build, 1 custom code and 135 from the second: 271. The second batch thus
    // begins at index 136.
    EXPECT_EQ(SmileyDataHelper::ids.size(), 271);
    EXPECT_EQ(SmileyDataHelper::ids.mid(136), SmileyDataHelper::ids.mid(0, 135))
        << "the same 135 codes again";
}

// Written without the fixture, because it needs the state before any table is built. There, adding
// a custom entry returns nothing and a failed entry leaves no code behind.
TEST(SmileyDataHelper, CustomEntriesNeedABuiltTableAndTheListsAreCopiesOfTheDocuments) {
    SmileyDataHelper::resetForTest();
    EXPECT_FALSE(SmileyDataHelper::smileyConfig);
    EXPECT_FALSE(SmileyDataHelper::addCustomSmileyData(QImage(), "x"));
    SmileyDataHelper::addFailSmileyData("x");
    SmileyDataHelper::removeAllFailSmileyData();
    EXPECT_TRUE(SmileyDataHelper::ids.isEmpty());

    QDomDocument smileys = shipped("smiley.xml");
    SmileyDataHelper::getInstance().initData(smileys, shipped("magicSmiley.xml"));
    // Copies of a QDomDocument refer to the same nodes, so this removal would reach the helper if
    // it kept a plain copy. The full 133 entries prove a deep one.
    smileys.documentElement().removeChild(smileys.documentElement().firstChild());
    SmileyDataHelper::initSmileyDatas();
    EXPECT_EQ(SmileyDataHelper::smileyConfig->size(), 133);
    SmileyDataHelper::resetForTest();
}
