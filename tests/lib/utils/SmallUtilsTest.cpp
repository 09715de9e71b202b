/*
 * Checks helpers that copy and filter lists, turn variants and objects into independent copies,
 * set colour filters on an object, grey an image and enlarge small font sizes in HTML text. Inputs
 * are built inside the tests or listed as parameters, so no set-up or order between tests is
 * needed. The colour filters are read back from the same object they were set on.
 */
#include "lib/utils/ArrayUtils.h"
#include "lib/utils/ColorUtil.h"
#include "lib/utils/FontSizeUtils.h"
#include "lib/utils/ObjectUtils.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QVariantMap>

using namespace vexa::lib;

namespace {

// The optional keeps "no list" apart from an empty list, and clone has to pass that difference on.
TEST(ArrayUtilsList, CloneKeepsElementsAndNoListStaysNone) {
    EXPECT_FALSE(ArrayUtils::clone(std::optional<QList<int>>{}).has_value());

    QObject a, b;
    const QList<QObject*> points{&a, &b};
    const auto copy = ArrayUtils::clone(std::optional<QList<QObject*>>(points));
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, points) << "the same objects, not copies";
    // QList shares its data between plain copies, so equal contents alone would not prove a clone.
    // Different data addresses do.
    EXPECT_NE(copy->constData(), points.constData()) << "a new list";
}

// The result tells whether anything was taken out. The single 2 in the unwanted list removes both
// 2s, and the remaining elements keep their order.
TEST(ArrayUtilsList, RemoveItemsTakesOutEveryUnwantedElement) {
    QList<int> numbers{1, 2, 3, 2, 4};
    EXPECT_TRUE(ArrayUtils::removeItems(numbers, {2, 4}));
    EXPECT_EQ(numbers, (QList<int>{1, 3}));
    EXPECT_FALSE(ArrayUtils::removeItems(numbers, {9}));
    EXPECT_EQ(numbers, (QList<int>{1, 3}));

    QObject a, b, c;
    QList<QObject*> objects{&a, &b, &c};
    EXPECT_TRUE(ArrayUtils::removeItems(objects, {&b}));
    EXPECT_EQ(objects, (QList<QObject*>{&a, &c}));
}

TEST(ObjectUtilsClone, DeepCopiesPlainDataAndObjectsAsMaps) {
    QVariantMap inner{{"x", 1}};
    QVariantMap record{{"inner", inner}, {"list", QVariantList{inner, "t"}}};
    QVariant copy = ObjectUtils::clone(record);
    EXPECT_EQ(copy.toMap(), record);

    QObject object;
    // objectName is a declared property of QObject, whereas setProperty with an undeclared name
    // creates a dynamic one. Only the dynamic ones are expected in the map.
    object.setObjectName("ignored");
    object.setProperty("playTime", 12.5);
    object.setProperty("fileId", 7);
    const QVariantMap fromObject = ObjectUtils::clone(QVariant::fromValue(&object)).toMap();
    EXPECT_EQ(fromObject, (QVariantMap{{"playTime", 12.5}, {"fileId", 7}}));
    object.setProperty("playTime", 1.0);
    EXPECT_EQ(fromObject.value("playTime"), 12.5) << "the copy does not follow the object";
}

TEST(ColorUtilFilters, EachReplacesTheListAndRecoverEmptiesIt) {
    QObject button;
    // Put on first so that the single entry found below proves replacement; appending would give
    // two.
    ColorUtil::doGlowFilter(&button);
    ColorUtil::discoloration(&button);
    QVariantList filters = ColorUtil::filters(&button);
    ASSERT_EQ(filters.size(), 1);
    const QVariantMap grey = filters.first().toMap();
    EXPECT_EQ(grey.value("type"), "colorMatrix");
    const QVariantList m = grey.value("matrix").toList();
    // Four rows of five values, starting at 0, 5, 10 and 15. Equal colour rows make the result
    // grey, and the last row passes alpha through.
    ASSERT_EQ(m.size(), 20);
    EXPECT_EQ(m.mid(0, 5), (QVariantList{0.3086, 0.6094, 0.082, 0.0, 0.0}));
    EXPECT_EQ(m.mid(10, 5), (QVariantList{0.3086, 0.6094, 0.082, 0.0, 0.0}));
    EXPECT_EQ(m.mid(15, 5), (QVariantList{0.0, 0.0, 0.0, 1.0, 0.0}));

    // The weights are 0.8 times those above, for example 0.3086 * 0.8 = 0.24688, and the fifth
    // column adds 12.7.
    ColorUtil::discoloration2(&button);
    EXPECT_EQ(ColorUtil::filters(&button).first().toMap().value("matrix").toList().mid(5, 5),
              (QVariantList{0.24688, 0.48752, 0.0656, 0.0, 12.7}));

    ColorUtil::doGlowFilter2(&button);
    const QVariantMap glow = ColorUtil::filters(&button).first().toMap();
    EXPECT_EQ(glow.value("color").toUInt(), 0xFFFC00u);
    EXPECT_EQ(glow.value("alpha").toDouble(), 0.3);
    EXPECT_EQ(glow.value("blurX").toDouble(), 26.0);

    ColorUtil::recover(&button);
    EXPECT_TRUE(ColorUtil::filters(&button).isEmpty());
}

TEST(ColorUtilFilters, GrayscaleChangesThePixelsInPlace) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 255, 128));
    ColorUtil::toGrayscale(image);
    // The weights differ from the filter matrix: that one would turn full red into about 79 and
    // full blue into about 21, not 54 and 18.
    EXPECT_EQ(image.pixel(0, 0), qRgba(54, 54, 54, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgba(18, 18, 18, 128)) << "alpha is kept";
}

struct FontCase {
    const char* name;
    const char* html;
    const char* expected;
};

class FontSizeUtilsChat : public testing::TestWithParam<FontCase> {};

// Sizes are tried in a fixed order, not in the order of the text. The first one present is raised
// to 24 wherever it occurs and the search ends, so with 14 and 12 in one text only the 12 changes.
// The quotes belong to the match, hence size="12" stays as it is.
TEST_P(FontSizeUtilsChat, RaisesTheFirstSmallSizeFound) {
    EXPECT_EQ(FontSizeUtils::getFontSize(GetParam().html), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    All, FontSizeUtilsChat,
    testing::Values(FontCase{"both runs of 12", "<font size='12'>a</font><font size='12'>b</font>",
                             "<font size='24'>a</font><font size='24'>b</font>"},
                    FontCase{"12 is tried before 14", "<font size='14'>a</font><font size='12'>b</font>",
                             "<font size='14'>a</font><font size='24'>b</font>"},
                    FontCase{"9 is the first", "<font size='9'>a</font><font size='19'>b</font>",
                             "<font size='24'>a</font><font size='19'>b</font>"},
                    FontCase{"20 is never changed", "<font size='20'>a</font>", "<font size='20'>a</font>"},
                    FontCase{"double quotes are never changed", "<font size=\"12\">a</font>",
                             "<font size=\"12\">a</font>"},
                    FontCase{"no size", "plain", "plain"}));

} // namespace
