/*
 * Checks the table of interface texts that LanguageUtil looks up by number, and the map between
 * Chinese and English font names. Each load replaces the whole table of the one shared instance,
 * so each language test loads its own file before it asks for texts. The shipped Chinese file is
 * checked against fixed ids and wordings, and the English one against the ids found in the Chinese
 * file.
 */
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/FontConstants.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace vexa::lib;
using vexa::test::fixture;
using vexa::test::loadXml;
using vexa::test::shippedAsset;

TEST(LanguageUtilFile, DuplicateIdsTrailingSpacesAndMissingIds) {
    QDomDocument doc = loadXml(fixture("language/variants.xml"));
    // A reference to the shared instance: what is loaded here stays loaded for later tests.
    auto& texts = LanguageUtil::getInstance();
    texts.initData(doc);
    EXPECT_TRUE(doc.isNull()) << "the document is released";
    EXPECT_EQ(texts.getText(346), "second") << "a later row of an id wins";
    EXPECT_EQ(texts.getText(589), "提示 ") << "trailing spaces are kept";
    // Blanks around an id in the file do not count, so this row is found under plain 7.
    EXPECT_EQ(texts.getText(7), "padded id");
    EXPECT_EQ(texts.getText(-100005), "negative") << "the id is looked up unchanged";
    EXPECT_TRUE(texts.getText(100005).isNull());
    EXPECT_TRUE(texts.getText(12345).isNull()) << "no row: no text";
    // Null and empty mean different things: null says there is no row for the id, empty says the
    // row exists without text. Callers that test only isEmpty cannot tell them apart.
    EXPECT_FALSE(texts.getText(0).isNull()) << "an empty text is still a text";
    EXPECT_TRUE(texts.getText(0).isEmpty());
}

TEST(LanguageUtilFile, ALaterLoadReplacesTheWholeTable) {
    auto& texts = LanguageUtil::getInstance();
    QDomDocument first = loadXml(fixture("language/variants.xml"));
    texts.initData(first);
    QDomDocument shipped = loadXml(shippedAsset("lan_cn.xml"));
    texts.initData(shipped);
    // Id 7 exists in the fixture but not in the shipped file, so a load that merged rows would
    // still find it.
    EXPECT_TRUE(texts.getText(7).isNull()) << "rows of the earlier file are gone";
    EXPECT_EQ(texts.getText(346), "出错啦~ 请确认此文件是否存在");
}

TEST(LanguageUtilFile, ShippedChineseFileHoldsEveryNamedText) {
    QDomDocument doc = loadXml(shippedAsset("lan_cn.xml"));
    auto& texts = LanguageUtil::getInstance();
    texts.initData(doc);
    const int ids[] = {1,      2,      3,       4,      5,      6,      8,      9,      10,     11,
                       12,     13,     14,      15,     16,     17,     18,     19,     20,     21,
                       22,     23,     535,     536,    537,    170,    539,    541,    542,    543,
                       200,    325,    3251,    520,    560,    562,    574,    589,    596,    597,
                       311115, 100001, 1000011, 100002, 100005, 100006, 100007, 111111, 111112, 111113,
                       111116, 311113, 311121,  346,    561,    311114, 111114, 311116, 311117, 311118,
                       311119, 311120, 609,     610,    820};
    for (int id : ids)
        EXPECT_FALSE(texts.getText(id).isEmpty()) << id;
    struct Row {
        int id;
        QString text;
    };
    // Blanks are part of the wording: 589 ends with one and 3251 starts with two, so trimming on
    // load would fail here.
    for (const Row& r :
         {Row{346, "出错啦~ 请确认此文件是否存在"}, Row{560, "警告"}, Row{311121, "确定返回课程列表页么？"},
          Row{589, "提示 "}, Row{3251, "  组"},
          Row{3, "塔小沃已帮您记录下###标注内容，课后可在录像中快速跳转查看，么么哒~ "},
          Row{520, "网络有问题，正在尝试重新连接..."}, Row{111116, "服务器连接失败，请刷新重试。"},
          Row{1000011, "你来早啦~老师都还没到呢，等一下下吧..."}, Row{610, "前进"}, Row{6, "确定"},
          Row{8, "取消"}, Row{23, "否"}})
        EXPECT_EQ(texts.getText(r.id), r.text) << r.id;
    // Only the opening is fixed, so the rest of this text may change freely.
    EXPECT_TRUE(texts.getText(111111).startsWith("服务器打瞌睡去了，请刷新重试。"));
    EXPECT_TRUE(texts.getText(324).isNull()) << "not in the Chinese file";
}

TEST(LanguageUtilFile, ShippedEnglishFileTranslatesEveryChineseText) {
    QDomDocument chinese = loadXml(shippedAsset("lan_cn.xml"));
    QList<int> ids;
    // Takes the ids from the file itself, so a new Chinese row is checked for a translation
    // without editing this test. The document is walked directly because initData would release
    // it.
    for (QDomElement row = chinese.documentElement().firstChildElement(QStringLiteral("content"));
         !row.isNull(); row = row.nextSiblingElement(QStringLiteral("content")))
        ids.append(row.attribute(QStringLiteral("id")).toInt());
    // With an empty list the loop below would pass without checking anything.
    ASSERT_GT(ids.size(), 60);
    QDomDocument english = loadXml(shippedAsset("lan_en.xml"));
    auto& texts = LanguageUtil::getInstance();
    texts.initData(english);
    // Matches Chinese characters but not full-width punctuation, so it finds texts left
    // untranslated.
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    for (int id : ids) {
        const QString text = texts.getText(id);
        // Also catches an id the English file lacks, since getText then gives a null string.
        EXPECT_FALSE(text.trimmed().isEmpty()) << id;
        EXPECT_FALSE(text.contains(han)) << id << " " << text.toStdString();
    }
    // Place marks such as {X} and ### have to survive translation unchanged.
    EXPECT_EQ(texts.getText(311116), "Could not get the file {X}.") << "the file's place mark is kept";
    EXPECT_TRUE(texts.getText(3).contains("###")) << "the marker's place mark is kept";
}

TEST(FontConstantsMap, ChineseNameOfAnEnglishFamily) {
    // The map is static and may have been filled earlier in the process, so it is emptied to check
    // the state before initFontMap.
    FontConstants::fontMap.clear();
    EXPECT_TRUE(FontConstants::getFontChineseName("SimHei").isNull()) << "before initFontMap";
    FontConstants::initFontMap();
    EXPECT_EQ(FontConstants::fontMap.size(), 31);
    EXPECT_EQ(FontConstants::getFontChineseName("SimHei"), "黑体");
    EXPECT_EQ(FontConstants::getFontChineseName("LiHei Pro Medium"), "丽黑 Pro");
    // The map runs from Chinese to English name, so getFontChineseName has to search the values
    // and give back the key.
    EXPECT_EQ(FontConstants::fontMap.value("华文新魏"), "STXinwei");
    EXPECT_TRUE(FontConstants::getFontChineseName("simhei").isNull()) << "exact match only";
}
