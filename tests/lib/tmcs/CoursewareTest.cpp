/*
 * Follows courseware from its XML manifest to the screen: a parser taken from ParserFactory turns
 * the root element into resources or pages, and the actions found on a page are run on Qt Quick
 * items by executers from ActionExecuterFactory. The fixtures include manifests with a namespace,
 * without one and with values out of range, to fix what is kept, dropped or defaulted. A last test
 * reads a course listing from JSON and pins down how its numbers are converted.
 */
#include "lib/cabinet/ZamicOrgVO.h"
#include "lib/service/parse/IResParser.h"
#include "lib/tmcs/ActionExecuterFactory.h"
#include "lib/tmcs/IPageParser.h"
#include "lib/tmcs/ParserFactory.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

using namespace vexa::lib;

namespace {

// Fills the caller's document and returns its root. Namespace processing is switched on, which is
// what lets the page parser tell elements of another namespace apart. A file that can't be opened
// or parsed is recorded as a failure but doesn't stop the test.
QDomElement manifest(const char* name, QDomDocument& doc) {
    QFile file(QStringLiteral(VEXA_TEST_FIXTURES "/courseware/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    EXPECT_TRUE(doc.setContent(&file, true)) << name;
    return doc.documentElement();
}

// The three lists run in parallel: position i in each describes the same resource.
struct ResourceCase {
    const char* fixture;
    QStringList list;
    QStringList ids;
    QStringList types;
};

class CoursewareResources : public testing::TestWithParam<ResourceCase> {};

TEST_P(CoursewareResources, AddressesAreTheBaseFollowedByTheHrefAndTypesAreKept) {
    const ResourceCase& c = GetParam();
    ParserFactory factory;
    QDomDocument doc;
    auto parser = factory.getResourceParser(1);
    const QVariantMap parsed = parser->parser(manifest(c.fixture, doc)).toMap();
    EXPECT_EQ(parsed.value("list").toStringList(), c.list) << c.fixture;
    EXPECT_EQ(parsed.value("ids").toStringList(), c.ids) << c.fixture;
    QStringList types;
    // Types are asked for one by one from the parser that has just read the manifest, so parser()
    // must have run before getType().
    for (const QString& id : c.ids)
        types << parser->getType(id);
    EXPECT_EQ(types, c.types);
    // An id that was not in the manifest gives a null string, not merely an empty one.
    EXPECT_TRUE(parser->getType("never").isNull());
}

// The second resource of plain.xml has an empty address but still takes its place in the list, so
// position 1 goes on meaning the same resource in all three lists.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CoursewareResources,
    testing::Values(ResourceCase{"manifest.xml",
                                 {"files/pkg/a.png", "files/pkg/b/c.png"},
                                 {"bg", "tip"},
                                 {"image", "movie"}},
                    ResourceCase{"plain.xml", {"a.png", ""}, {"bg", "noFile"}, {"image", "image"}},
                    // Kept as given: the resource model loads only http, https and asset addresses.
                    ResourceCase{"hostile.xml",
                                 {"http://cdn.example/pkg/../../secret.png",
                                  "http://cdn.example/pkg/javascript:alert(1)"},
                                 {"up", "script"},
                                 {"image", "<script>"}}));

TEST(CoursewarePages, PagesInOrderWithEachResourcesActionsInDocumentOrder) {
    ParserFactory factory;
    QDomDocument doc;
    const QList<PageVO> pages = factory.getPageParser(1)->paraserPages(manifest("manifest.xml", doc));
    ASSERT_EQ(pages.size(), 2) << "a page of another namespace is not a page";
    EXPECT_EQ(pages[0].id, "p1");
    EXPECT_EQ(pages[0].title, "第一页");
    EXPECT_EQ(pages[1].parent, "p1");
    EXPECT_TRUE(pages[1].resources.isEmpty());
    // Actions are grouped by resource id and keep their order within it. Here the layer action
    // comes before the fade, and both belong to "bg".
    const QList<ActionVO> bg = pages[0].resources.value("bg");
    ASSERT_EQ(bg.size(), 2);
    EXPECT_EQ(bg[0].action, ActionExecuterFactory::LAYER);
    EXPECT_EQ(bg[0].param.value("x").toInt(), 10);
    EXPECT_EQ(bg[1].action, ActionExecuterFactory::ALPHA);
    EXPECT_EQ(bg[1].param.value("to").toDouble(), 0.5);
    EXPECT_EQ(pages[0].resources.value("tip").size(), 1);

    QDomDocument plainDoc;
    const QList<PageVO> plain = factory.getPageParser(1)->paraserPages(manifest("plain.xml", plainDoc));
    ASSERT_EQ(plain.size(), 1) << "a root without a namespace is read by plain names";
    EXPECT_TRUE(plain[0].id.isEmpty());
    const ActionVO lower = plain[0].resources.value("bg").value(0);
    EXPECT_EQ(lower.action, 0) << "action names are exact";
    EXPECT_TRUE(lower.param.isEmpty()) << "parameters that are not JSON are none";
}

TEST(CoursewarePages, OnlyVersionOneHasParsersAndOnlyTwoActionsHaveExecuters) {
    ParserFactory factory;
    // The version is a double and must match exactly: 1.5 is not cut down to 1. The pointers are
    // joined with "or", so a single parser offered for a wrong version fails the check.
    for (double version : {0.0, 2.0, 1.5})
        EXPECT_FALSE(factory.getPageParser(version) || factory.getActionParser(version) ||
                     factory.getResourceParser(version))
            << version;
    EXPECT_FALSE(factory.getMediaScoParser(1));
    ActionExecuterFactory executers;
    EXPECT_EQ(executers.getActionExecuter(1), executers.getActionExecuter(1)) << "made once, then reused";
    EXPECT_NE(executers.getActionExecuter(2), nullptr);
    EXPECT_EQ(executers.getActionExecuter(0), nullptr);
    EXPECT_EQ(executers.getActionExecuter(3), nullptr);
}

TEST(CoursewareActions, LayerPlacesAndStacksAndAlphaFadesFromItsStart) {
    ParserFactory factory;
    QDomDocument doc;
    const PageVO page = factory.getPageParser(1)->paraserPages(manifest("manifest.xml", doc)).value(0);
    ActionExecuterFactory executers;
    // The container is declared before its children so that they are destroyed first. A QObject
    // deletes the children it still has, which must not happen to objects on the stack.
    QQuickItem container;
    // Two children are there already, so landing at position 0 differs from simply being appended.
    QQuickItem first(&container), second(&container);
    QQuickItem bg, tip;
    executers.getActionExecuter(1)->execute(page.resources.value("bg")[0], &bg, &container);
    EXPECT_EQ(bg.position(), QPointF(10, 20));
    EXPECT_EQ(container.childItems().value(0), &bg) << "inserted at child position 0";

    // A fade touches only the target, so no container is passed. The start value applies within
    // the call; the rest needs a running event loop, which qWaitFor provides for up to five
    // seconds.
    executers.getActionExecuter(2)->execute(page.resources.value("tip")[0], &tip);
    EXPECT_EQ(tip.opacity(), 0) << "transparent at once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip.opacity() == 1; }, 5000)) << "opaque once the tween ends";
}

TEST(CoursewareActions, HostileParametersKeepTheTargetInItsRange) {
    ParserFactory factory;
    QDomDocument doc;
    const QList<ActionVO> up =
        factory.getPageParser(1)->paraserPages(manifest("hostile.xml", doc)).value(0).resources.value("up");
    ASSERT_EQ(up.size(), 3);
    ActionExecuterFactory executers;
    QQuickItem container, other(&container), target;
    // A value that is neither 0 nor 1, so an untouched opacity can't be mistaken for a reset one.
    target.setOpacity(0.3);
    executers.getActionExecuter(2)->execute(up[0], &target);
    EXPECT_DOUBLE_EQ(target.opacity(), 0.3) << "a start that is not a number keeps the opacity";
    executers.getActionExecuter(1)->execute(up[1], &target, &container);
    // Each coordinate is judged by itself: x is refused and keeps the 0 of a new item, while y is
    // accepted and becomes -5.
    EXPECT_EQ(target.position(), QPointF(0, -5)) << "a coordinate out of range keeps its value";
    EXPECT_EQ(container.childItems().last(), &target) << "a position past the last child is the top";
    EXPECT_EQ(up[2].action, 0);
    EXPECT_TRUE(up[2].param.isEmpty());
}

// Fractions are cut towards zero, so 2.9 gives 2 and -1.5 gives -1. Larger values keep their low
// 32 bits: 4294967297 is 2^32 + 1 and gives 1.
TEST(CourseCatalogue, TheListingReadsItsKeysAndWrapsNumbersAt32Bits) {
    const auto json = QJsonDocument::fromJson(R"({"pageNo": 2.9, "totalCount": 4294967297, "pageSize": -1.5,
        "totalPage": "7", "dataObject": {"a": 1}, "datas": [
          {"orgId": 5, "id": 6, "name": "数学", "code": "M1", "status": 3, "pictureUrl": "http://x/p.png",
           "createDate": 1700000000000, "publishDate": -4294967297},
          {}]})")
                          .object();
    ZamicOrgVO org;
    org.decodeJson(json);
    EXPECT_EQ(org.pageNo, 2);
    EXPECT_EQ(org.totalCount, 1);
    EXPECT_EQ(org.pageSize, -1);
    EXPECT_EQ(org.totalPage, 0) << "a text is not a number";
    EXPECT_EQ(org.dataObject.toMap().value("a").toInt(), 1);
    // The empty object at the end of "datas" still makes an entry, so the count follows the list
    // and not the content.
    ASSERT_EQ(org.datas.size(), 2);
    EXPECT_EQ(org.datas[0]->name, "数学");
    EXPECT_EQ(org.datas[0]->orgId, 5);
    EXPECT_TRUE(org.datas[0]->code.isEmpty()) << "code is not read";
    EXPECT_EQ(org.datas[0]->status, 0) << "status is not read";
    // 1700000000000 modulo 2^32 is 3487918080, which is above the largest int and therefore reads
    // as -807049216.
    EXPECT_EQ(org.datas[0]->createDate, int(std::uint32_t(1700000000000ull % 4294967296ull)));
    EXPECT_EQ(org.datas[0]->publishDate, -1) << "wraps at 32 bits below zero too";

    ZamicOrgVO empty;
    empty.decodeJson(QJsonDocument::fromJson(R"({"pageNo": 1})").object());
    EXPECT_TRUE(empty.datas.isEmpty()) << "no list, no entries";
}

} // namespace
