/*
 * Checks HeadIcon by what it draws: icons are placed in a real window, the window is grabbed and
 * areas of the picture are compared with known colours. An icon has two layers, a default head
 * taken from the asset packs and a photo stretched over it. It asks for a photo by an event on its
 * own dispatcher, which the fixture records, and the photo comes back through updateHead(). The
 * packs are shared static state, so they are set up before each test and cleared after it, and
 * must be in place before an icon is made.
 */
#include "lib/view/HeadIcon.h"
#include "framework/EventDispatcher.h"
#include "lib/events/HeadIconEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/utils/DomainClass.h"
#include "platform/assets/AssetPack.h"
#include "support/Pixels.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace vexa;
namespace pixels = test::pixels;

namespace {

// The background colour of each default picture in assets/heads (tools/headpictures).
const QColor manBackground(0xD6, 0xE9, 0xF5);
const QColor girlBackground(0xF9, 0xE0, 0xEA);
const QColor teacherBackground(0xDF, 0xF2, 0xDC);
const QColor noHeadBackground(0xEE, 0xEE, 0xEE);
// Differs from all the head backgrounds, so finding it inside the icon's box means that nothing
// was drawn there.
const QColor windowColour(0x20, 0x20, 0x20);

class HeadIconFixture : public testing::Test {
protected:
    void SetUp() override {
        // Starts from no packs at all, so the heads can only come from the pack added next.
        lib::DomainClass::clearPacks();
        lib::DomainClass::addPack(platform::AssetPack::open(QStringLiteral(VEXA_SOURCE_DIR "/assets/heads")));
        window.setColor(windowColour);
        window.resize(200, 200);
    }
    void TearDown() override { lib::DomainClass::clearPacks(); }

    // The parent item only places the icon in the scene; the returned pointer owns it, and as a
    // local of the test it goes before the window does. The listener is added after construction,
    // so it records what later calls request.
    std::unique_ptr<lib::HeadIcon> make(double width, double height) {
        auto icon = std::make_unique<lib::HeadIcon>(width, height);
        icon->setPosition(QPointF(20, 20));
        icon->setParentItem(window.contentItem());
        icon->events().addEventListener(lib::HttpUserGetPhotoEvent::GET_PHOTO, [this](const fw::Event& e) {
            requests.append(static_cast<const lib::HttpUserGetPhotoEvent&>(e).userId);
        });
        return icon;
    }
    // Shows the window and lets pending events run before grabbing, so changes made just before
    // the call are in the picture. The file name is optional and only saves a copy to look at.
    QImage grab(const char* file = nullptr) {
        window.show();
        QTest::qWait(0);
        const QImage picture = window.grabWindow();
        if (file) pixels::save(picture, QLatin1String(file));
        return picture;
    }
    // A corner of the icon: where the default pictures show their background.
    static QRect corner(const lib::HeadIcon& icon) {
        return QRect(int(icon.x()) + 1, int(icon.y()) + 1, 4, 4);
    }

    QQuickWindow window;
    QList<int> requests;
};

TEST_F(HeadIconFixture, ANewIconShowsTheMansHeadStretchedToTheBoxUnderATransparentPhoto) {
    auto icon = make(60, 40);
    EXPECT_EQ(icon->userId(), 0);
    EXPECT_EQ(icon->headBitmap().size(), QSize(60, 40));
    EXPECT_EQ(icon->headBitmap().pixelColor(30, 20).alpha(), 0);
    const QImage picture = grab("head-icon-default.png");
    EXPECT_TRUE(pixels::isMostly(picture, corner(*icon), manBackground, 1.0));
    // Stretched: the box's far corner is the picture's too, and nothing is drawn beyond it.
    EXPECT_TRUE(pixels::isMostly(picture, QRect(20 + 55, 20 + 35, 4, 4), manBackground, 1.0));
    EXPECT_TRUE(pixels::isMostly(picture, QRect(20 + 62, 20 + 10, 4, 4), windowColour, 1.0));
    EXPECT_TRUE(requests.isEmpty());
}

TEST_F(HeadIconFixture, AnArrivedPhotoFillsTheBoxAndShowsWhiteWhereItIsTransparent) {
    auto icon = make(60, 60);
    fw::EventDispatcher bus;
    // The holder hands the photo of its own user to the icon, as a chat row would.
    bus.addEventListener(lib::HeadIconEvent::UPDATE_PHOTO, [&](const fw::Event& e) {
        const auto& photo = static_cast<const lib::HeadIconEvent&>(e);
        // The match by user is made here, in the holder: updateHead() takes a bitmap without an
        // id.
        if (photo.userId == icon->userId()) icon->updateHead(photo.bitmap);
    });
    icon->setUserId(7);
    EXPECT_EQ(requests, QList<int>{7});

    // 20 x 5, its left half red, its right half transparent: it must fill 60 x 60, aspect not kept.
    QImage downloaded(20, 5, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the half that is not painted red must be cleared
    // first.
    downloaded.fill(Qt::transparent);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 10; ++x)
            downloaded.setPixelColor(x, y, Qt::red);
    lib::HeadIconEvent other(lib::HeadIconEvent::UPDATE_PHOTO);
    other.userId = 8;
    other.bitmap = downloaded;
    bus.dispatchEvent(other);
    EXPECT_TRUE(pixels::isMostly(grab(), corner(*icon), manBackground, 1.0))
        << "another user's photo is not taken";

    lib::HeadIconEvent mine(lib::HeadIconEvent::UPDATE_PHOTO);
    mine.userId = 7;
    mine.bitmap = downloaded;
    bus.dispatchEvent(mine);
    const QImage picture = grab("head-icon-photo.png");
    // The width grows threefold, so the red columns 0 to 9 fill x 20 to 49 of the window and the
    // transparent ones x 50 to 79. Both areas stay two pixels or more from the seam and the edges,
    // where scaling may blend colours.
    EXPECT_TRUE(pixels::isMostly(picture, QRect(22, 22, 26, 56), QColor(Qt::red), 0.98));
    EXPECT_TRUE(pixels::isMostly(picture, QRect(52, 22, 26, 56), QColor(Qt::white), 0.98));

    // A failed download comes back with no photo: the default head shows again.
    lib::HeadIconEvent failed(lib::HeadIconEvent::UPDATE_PHOTO);
    failed.userId = 7;
    bus.dispatchEvent(failed);
    EXPECT_TRUE(pixels::isMostly(grab(), corner(*icon), manBackground, 1.0));
}

// One sequence of setUserId() calls on a fresh icon, whose id is 0, with the requests it must
// cause.
struct IdCase {
    const char* name;
    QList<int> ids;
    QList<int> requests;
    bool photoKept; // the photo handed in before the last id is still shown
    friend void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }
};

class HeadIconIds : public HeadIconFixture, public testing::WithParamInterface<IdCase> {};

// A request goes out for every id but 0, even a repeated one, while the photo is emptied only when
// the id changes. For {5, 5} that gives two requests and a kept photo; for {5, 0} one request and
// an emptied photo.
TEST_P(HeadIconIds, RequestThePhotoAndEmptyItOnlyForANewUser) {
    const IdCase& c = GetParam();
    auto icon = make(30, 30);
    for (int i = 0; i < c.ids.size(); ++i) {
        // The photo goes in just before the last id, so the final check shows what that one call
        // does to it. With a single id it goes in before the first call.
        if (i == c.ids.size() - 1) {
            QImage photo(4, 4, QImage::Format_ARGB32);
            photo.fill(Qt::blue);
            icon->updateHead(photo);
        }
        icon->setUserId(c.ids[i]);
    }
    EXPECT_EQ(requests, c.requests);
    EXPECT_EQ(icon->userId(), c.ids.last());
    // The null test comes first because a null image has no pixel to read; either an empty canvas
    // or another colour counts as the photo being gone.
    EXPECT_EQ(!icon->headBitmap().isNull() && icon->headBitmap().pixelColor(15, 15) == QColor(Qt::blue),
              c.photoKept);
}

INSTANTIATE_TEST_SUITE_P(All, HeadIconIds,
                         testing::Values(IdCase{"another_user", {5, 6}, {5, 6}, false},
                                         IdCase{"same_user_again", {5, 5}, {5, 5}, true},
                                         IdCase{"back_to_none", {5, 0}, {5}, false},
                                         IdCase{"none_at_first", {0}, {}, true}),
                         [](const testing::TestParamInfo<IdCase>& info) {
                             // The name becomes part of the test's name, where googletest accepts
                             // only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// One call that chooses a default head, and the background colour that tells which picture came
// up.
struct DefaultCase {
    const char* name;
    std::function<void(lib::HeadIcon&)> choose;
    QColor background;
    friend void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }
};

class HeadIconDefaults : public HeadIconFixture, public testing::WithParamInterface<DefaultCase> {};

TEST_P(HeadIconDefaults, ShowTheChosenPicture) {
    auto icon = make(48, 48); // the pictures' own size, so the kept scale fits them all
    GetParam().choose(*icon);
    EXPECT_TRUE(pixels::isMostly(grab(), corner(*icon), GetParam().background, 1.0));
}

// Only sex 0 gives the man's head; 1, -1 and 7 all give the girl's, so values outside the usual
// pair still lead to a picture.
INSTANTIATE_TEST_SUITE_P(
    All, HeadIconDefaults,
    testing::Values(DefaultCase{"sex_0", [](lib::HeadIcon& i) { i.updateDefaultSex(0); }, manBackground},
                    DefaultCase{"sex_1", [](lib::HeadIcon& i) { i.updateDefaultSex(1); }, girlBackground},
                    DefaultCase{"sex_minus_1", [](lib::HeadIcon& i) { i.updateDefaultSex(-1); },
                                girlBackground},
                    DefaultCase{"sex_7", [](lib::HeadIcon& i) { i.updateDefaultSex(7); }, girlBackground},
                    DefaultCase{"teacher", [](lib::HeadIcon& i) { i.setTeachHead(); }, teacherBackground},
                    DefaultCase{"no_head", [](lib::HeadIcon& i) { i.setNoHead(); }, noHeadBackground}),
    [](const testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.name); });

// The size is cut, not rounded: 10.7 would round to 11 but gives 10. Taking in a photo must keep
// that canvas size.
TEST_F(HeadIconFixture, AFractionalBoxGivesAWholePixelCanvasBelowIt) {
    auto icon = make(10.7, 9.2);
    EXPECT_EQ(icon->headBitmap().size(), QSize(10, 9));
    QImage photo(3, 3, QImage::Format_ARGB32);
    photo.fill(Qt::green);
    icon->updateHead(photo);
    EXPECT_EQ(icon->headBitmap().size(), QSize(10, 9));
}

TEST_F(HeadIconFixture, WithoutTheDefaultPictureTheIconStaysEmptyAndKeepsWorking) {
    // The packs go before the icon is made, since a new icon already shows a default head.
    lib::DomainClass::clearPacks();
    auto icon = make(40, 40);
    EXPECT_TRUE(icon->defaultHead().isNull());
    icon->setTeachHead(); // missing too: nothing changes
    EXPECT_TRUE(icon->defaultHead().isNull());
    EXPECT_TRUE(pixels::isMostly(grab(), corner(*icon), windowColour, 1.0));
}

// The object lives on after destroy(), and a late photo, head choice or new size must not bring
// either layer back.
TEST_F(HeadIconFixture, AfterDestroyNothingIsDrawn) {
    auto icon = make(40, 40);
    icon->destroy();
    QImage photo(3, 3, QImage::Format_ARGB32);
    photo.fill(Qt::green);
    icon->updateHead(photo);
    icon->setTeachHead();
    icon->updateDefaultSex(1);
    icon->updateWH(80, 80);
    EXPECT_EQ(icon->headWidth(), 80) << "the size is still stored";
    EXPECT_TRUE(icon->headBitmap().isNull());
    EXPECT_TRUE(icon->defaultHead().isNull());
    EXPECT_TRUE(pixels::isMostly(grab(), QRect(22, 22, 30, 30), windowColour, 1.0));
}

TEST_F(HeadIconFixture, ANewSizeStretchesBothLayers) {
    auto icon = make(30, 30);
    QImage photo(3, 3, QImage::Format_ARGB32);
    photo.fill(Qt::green);
    icon->updateHead(photo);
    icon->updateWH(60, 60);
    const QImage picture = grab();
    // The checked area is 56 pixels square, far beyond the old 30 pixel box. A photo left at the
    // old size would cover only 28 x 28 of it, a quarter.
    EXPECT_TRUE(pixels::isMostly(picture, QRect(22, 22, 56, 56), QColor(Qt::green), 0.95));
}

} // namespace
