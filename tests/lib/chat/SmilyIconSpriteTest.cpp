/*
 * Checks that an icon takes up its 24 by 24 box as soon as it is loaded, before any clip arrives,
 * and that destroying it detaches it from its parent.
 */
#include "lib/chat/SmilyIconSprite.h"
#include "platform/loader/AssetLocator.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

using namespace vexa;

TEST(SmilyIconSprite, IsAFullBoxAtOnceAndShowsTheClipWhenItExists) {
    platform::AssetLocator::setAssetsDirOverride({});
    QQuickItem parent;
    auto* known = new lib::SmilyIconSprite(&parent);
    auto* missing = new lib::SmilyIconSprite(&parent);
    known->load("gif162");
    missing->load("gif215");
    for (auto* icon : {known, missing}) {
        EXPECT_EQ(icon->width(), 24);
        EXPECT_EQ(icon->height(), 24);
    }
    // The clip arrives asynchronously, so the event loop has to run before it can be inspected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return known->movie() != nullptr; }));
    EXPECT_FALSE(known->movie()->currentImage().isNull());
    EXPECT_FALSE(missing->movie()) << "a missing clip leaves the empty box";
    EXPECT_EQ(missing->width(), 24);

    known->setParentItem(&parent);
    known->destroy();
    EXPECT_FALSE(known->parentItem());
    EXPECT_FALSE(known->hasLoader());
    EXPECT_FALSE(known->movie());

    // Destroying must also work on an icon that never loaded anything.
    lib::SmilyIconSprite never;
    never.setParentItem(&parent);
    never.destroy();
    EXPECT_FALSE(never.parentItem());
}
