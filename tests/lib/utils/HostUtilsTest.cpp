/*
 * Covers the helpers that tie the client to its host: assets looked up by name in a pack folder,
 * item ancestry, key releases reported as names, and the web page and cookie calls, which do
 * nothing here. DomainClass keeps its packs and cached images in static state, and KeyboardUtil
 * keeps one listener, so these tests clear both when done. The key tests send real events to a
 * window and read what the listener heard.
 */
#include "lib/utils/DisplayObjectUtil.h"
#include "lib/utils/DomainClass.h"
#include "lib/utils/ExternalInterfaceUtils.h"
#include "lib/utils/FlashCookie.h"
#include "lib/utils/KeyboardType.h"
#include "lib/utils/KeyboardUtil.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

using namespace vexa::lib;
using vexa::platform::AssetPack;

namespace {

// A pack with two images, a sound, a clip and an entry that tries to leave the folder.
class DomainClassPack : public testing::Test {
protected:
    // Builds a new folder for each test. The sound is an empty file, as only its address is
    // checked, and no "music" file is made at all, yet the clip is found by name later.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Has to come before the first save, since QImage::save creates no folders.
        QDir(dir.path()).mkpath("heads");
        image(Qt::red).save(dir.filePath("heads/man.png"));
        image(Qt::blue).save(dir.filePath("girl.png"));
        QFile(dir.filePath("ding.wav")).open(QIODevice::WriteOnly);
        QFile manifest(dir.filePath("manifest.json"));
        ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
        manifest.write(R"({"images": {"manHead": "heads/man.png", "girlHead": "girl.png",
                                      "outside": "../x.png", "absolute": "/etc/passwd"},
                           "sounds": {"ding": "ding.wav"}, "clips": {"Music": "music"}})");
        manifest.close();
        // Packs are static, so one left by an earlier test could answer a name that should be
        // missing.
        DomainClass::clearPacks();
    }
    void TearDown() override { DomainClass::clearPacks(); }
    // One solid colour, so that any pixel tells which file an image came from. A new QImage has
    // undefined pixels until it is filled.
    static QImage image(Qt::GlobalColor color) {
        QImage i(4, 4, QImage::Format_ARGB32);
        i.fill(color);
        return i;
    }
    // Deletes the folder when the fixture is destroyed, which is after TearDown has dropped the
    // packs that point into it.
    QTemporaryDir dir;
};

TEST_F(DomainClassPack, NamesGiveTheirAssetsAndMissingNamesGiveNothing) {
    const auto pack = AssetPack::open(dir.path());
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->contains("outside")) << "entries that leave the folder are dropped";
    EXPECT_FALSE(pack->contains("absolute"));
    DomainClass::addPack(pack);

    EXPECT_EQ(DomainClass::getBitmap("manHead").pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(DomainClass::bitmapDadaDict().isEmpty()) << "getBitmap does not cache";

    const QImage first = DomainClass::getBitmapData("girlHead");
    EXPECT_EQ(first.pixelColor(1, 1), QColor(Qt::blue));
    // Copies of a QImage that share their data have the same cacheKey, while a second load from
    // disk would have a new one.
    EXPECT_EQ(DomainClass::getBitmapData("girlHead").cacheKey(), first.cacheKey()) << "one instance per name";
    // Only the cache entry goes. The copy in first shares the pixels by reference count and stays
    // usable.
    DomainClass::disposBitmapData("girlHead");
    EXPECT_FALSE(DomainClass::bitmapDadaDict().contains("girlHead"));

    const auto sound = DomainClass::getResource("ding");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->kind, AssetPack::Kind::Sound);
    EXPECT_EQ(sound->url(), QUrl::fromLocalFile(dir.filePath("ding.wav")));
    EXPECT_TRUE(DomainClass::getMovieClip("Music"));
    EXPECT_FALSE(DomainClass::getMovieClip("ding")) << "only clips answer as clips";

    // An unknown name gives false or an empty result from each getter, and the last check shows
    // that a failed lookup leaves no null image in the cache.
    EXPECT_FALSE(DomainClass::hasDefinition("nohead"));
    EXPECT_FALSE(DomainClass::getMovieClip("nohead"));
    EXPECT_FALSE(DomainClass::getResource("nohead"));
    EXPECT_TRUE(DomainClass::getBitmapData("nohead").isNull());
    EXPECT_TRUE(DomainClass::getSprite("nohead").isNull());
    EXPECT_FALSE(DomainClass::bitmapDadaDict().contains("nohead"));
}

TEST_F(DomainClassPack, AFolderWithoutAManifestIsNoPack) {
    QTemporaryDir empty;
    EXPECT_FALSE(AssetPack::open(empty.path()));
    QFile broken(empty.filePath("manifest.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{not json");
    // Writes out the buffer, so that open reads the broken text and not an empty file.
    broken.close();
    EXPECT_FALSE(AssetPack::open(empty.path()));
}

TEST(DisplayObjectUtilTree, AncestryUpTheParentChain) {
    // setParentItem sets the visual parent without passing ownership, so these items can live on
    // the stack.
    QQuickItem root, child, grandChild, other;
    child.setParentItem(&root);
    grandChild.setParentItem(&child);
    // An item counts as its own ancestor, and a null item has none.
    EXPECT_TRUE(DisplayObjectUtil::doParent(&grandChild, &grandChild));
    EXPECT_TRUE(DisplayObjectUtil::doParent(&grandChild, &root));
    EXPECT_FALSE(DisplayObjectUtil::doParent(&child, &grandChild)) << "a child is no ancestor";
    EXPECT_FALSE(DisplayObjectUtil::doParent(&grandChild, &other));
    EXPECT_FALSE(DisplayObjectUtil::doParent(nullptr, &root));
}

TEST(KeyboardUtilKeys, ReportsTheFourKeysOnReleaseOnly) {
    QQuickWindow window;
    QQuickItem target(window.contentItem());
    QStringList heard;
    // The listener writes to heard by reference, so KeyboardUtil::clear at the end has to run
    // before heard and target go out of scope.
    KeyboardUtil::init(&target, [&](const QString& name) { heard << name; });

    // sendEvent delivers at once and does not take the event over, so it can sit on the stack and
    // heard is up to date when this returns.
    auto send = [&](QEvent::Type type, int key, bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(&window, &event);
    };
    send(QEvent::KeyRelease, Qt::Key_Space);
    send(QEvent::KeyPress, Qt::Key_Return);
    EXPECT_TRUE(heard.isEmpty());
    // Five releases give five names, as Return and Enter both report ENTER. The auto-repeat
    // release after them would add a sixth if it counted.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Delete})
        send(QEvent::KeyRelease, key);
    send(QEvent::KeyRelease, Qt::Key_Return, true);
    EXPECT_EQ(heard, QStringList({KeyboardType::ENTER, KeyboardType::ENTER, KeyboardType::TAB,
                                  KeyboardType::ESC, KeyboardType::DELETE}));
    EXPECT_EQ(KeyboardType::ENTER, "com.talvor.utils.keyboard.KeyboardType.enter");

    QQuickWindow elsewhere;
    send(QEvent::KeyRelease, Qt::Key_Return);
    // Drops the name from the release just sent to the target's own window, so anything heard
    // afterwards comes from the other one.
    heard.clear();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&elsewhere, &release);
    EXPECT_TRUE(heard.isEmpty()) << "keys of another window are not the target's";
    KeyboardUtil::clear();
}

TEST(HostUtilsInert, NoHostPageAndTheStoreNeverOpens) {
    vexa::test::LogCapture capture;
    EXPECT_FALSE(ExternalInterfaceUtils::available());
    ExternalInterfaceUtils::closeTC4PC();
    ExternalInterfaceUtils::reLoad();
    EXPECT_FALSE(ExternalInterfaceUtils::getJsCookie());
    // Stops on a mismatch because the next lines read the first entry.
    ASSERT_EQ(capture.lines.size(), 1) << "only closeTC4PC logs";
    EXPECT_TRUE(capture.lines[0].contains("closeTC4PC"));
    EXPECT_TRUE(capture.lines[0].endsWith("available=false"));

    ASSERT_FALSE(FlashCookie::isOpen());
    // With the store closed the value is dropped without an error: the key stays unknown and
    // reading it gives a null QVariant.
    FlashCookie::setValue(FlashCookie::USER_ID, QVariantList{1, 2});
    EXPECT_FALSE(FlashCookie::contains(FlashCookie::USER_ID));
    EXPECT_TRUE(FlashCookie::getValue(FlashCookie::USER_ID).isNull());
    EXPECT_FALSE(FlashCookie::isActive());
}

} // namespace
