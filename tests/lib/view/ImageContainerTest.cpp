/*
 * Shows one container with a picture and one with a null image, and checks the ready event, the
 * content width, the thumbnail and the state after dispose.
 */
#include "lib/view/ImageContainer.h"
#include "lib/events/ImageFileEvent.h"

#include <gtest/gtest.h>

using namespace vexa;

TEST(ImageContainer, APictureIsAnnouncedOnceWhenFirstShownAndDisposeEmptiesIt) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (bool withPicture : {true, false}) {
        lib::ImageContainer container(withPicture ? picture : QImage(), 5);
        int ready = 0;
        container.events().addEventListener(lib::ImageFileEvent::REDY, [&](const fw::Event& e) {
            EXPECT_EQ(static_cast<const lib::ImageFileEvent&>(e).id, 5);
            ++ready;
        });
        container.addedToStage();
        // The second call stands for being shown again: the count must stay at 1, and a container
        // without a picture announces nothing.
        container.addedToStage();
        EXPECT_EQ(ready, withPicture ? 1 : 0);
        EXPECT_EQ(container.shown(), withPicture);
        EXPECT_EQ(container.contentWidth(), withPicture ? 40 : 0);
        EXPECT_EQ(container.thumbnail().isNull(), !withPicture);
        container.dispose();
        EXPECT_TRUE(container.thumbnail().isNull());
        EXPECT_FALSE(container.shown());
    }
}
