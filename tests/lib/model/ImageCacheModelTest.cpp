/*
 * Stores user photos in the image cache, reads them back and checks that each store raises an
 * event with the user and the picture, even when a photo is replaced or the picture is null.
 */
#include "lib/model/ImageCacheModel.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/events/ImageCacheModelEvent.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;

TEST(ImageCacheModelPhotos, StoresReplacesAndAnnounces) {
    fw::EventDispatcher bus;
    fw::Injector injector(&bus);
    injector.mapSingletonOf<IImageCacheModel, ImageCacheModel>();
    auto cache = injector.getInstance<IImageCacheModel>();
    std::vector<std::pair<int, QSize>> heard;
    bus.addEventListener(ImageCacheModelEvent::USER_PHOTO, [&](const fw::Event& e) {
        // The fields are read from a clone, so this also checks that cloning keeps the user id and
        // the picture.
        const auto copy = e.clone();
        const auto& photo = static_cast<const ImageCacheModelEvent&>(*copy);
        heard.emplace_back(photo.userId, photo.bitmap.size());
    });

    EXPECT_TRUE(cache->getUserPhoto(5).isNull());
    QImage first(10, 10, QImage::Format_RGB32);
    QImage second(20, 20, QImage::Format_RGB32);
    cache->setUserPhoto(5, first);
    cache->setUserPhoto(5, second);
    EXPECT_EQ(cache->getUserPhoto(5).size(), QSize(20, 20));
    // A null image is announced like any other, with size 0 by 0. Reading it back looks the same
    // as for a user who has no photo.
    cache->setUserPhoto(6, QImage());
    EXPECT_TRUE(cache->getUserPhoto(6).isNull()) << "an absent picture is stored too";
    EXPECT_EQ(heard, (std::vector<std::pair<int, QSize>>{{5, {10, 10}}, {5, {20, 20}}, {6, {0, 0}}}));
    EXPECT_EQ(ImageCacheModelEvent::USER_PHOTO, "com.events.model.ImageCacheModelEvent.userPhoto");
}
