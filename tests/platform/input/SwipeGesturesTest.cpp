/*
 * Checks how pointer travel becomes a swipe and how a swipe reaches its listeners. offsetsOf()
 * turns travel into a direction for each axis, a window's press and release feed it while gesture
 * mode is on, and deliver() passes a direction straight to the listeners without any window.
 * Listeners run by priority and then in the order they were added, until one stops the swipe.
 */
#include "platform/input/SwipeGestures.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace vexa::platform;

TEST(SwipeGestures, TravelAlongAnAxisPastTheThresholdSwipesAlongIt) {
    // Each axis is judged on its own, so {-90, 90} swipes along both while {-100, 10} swipes along
    // x alone. Travel of 59 gives 0 and travel of 61 gives a full step, which places the threshold
    // between them.
    const struct {
        QPointF travel;
        std::pair<int, int> offsets;
    } cases[] = {
        {{100, 0}, {1, 0}},   {{-100, 10}, {-1, 0}}, {{5, 80}, {0, 1}}, {{0, -61}, {0, -1}},
        {{-90, 90}, {-1, 1}}, {{59, -59}, {0, 0}},   {{0, 0}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SwipeGestures::offsetsOf(c.travel), c.offsets) << c.travel.x() << "," << c.travel.y();
}

TEST(SwipeGestures, TheWindowsPressAndReleaseSwipeOnlyInGestureMode) {
    QQuickWindow window;
    window.resize(400, 400);
    window.show();
    SwipeGestures gestures(&window);
    QList<std::pair<int, int>> heard;
    QList<QPointF> startedAt;
    gestures.addSwipeListener([&](ISwipeGestures::Swipe& s) {
        heard.append({s.offsetX(), s.offsetY()});
        startedAt.append(s.startedAt());
    });
    auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    };
    drag({300, 200}, {100, 200});
    EXPECT_TRUE(heard.isEmpty()) << "gesture input is off";
    gestures.setGestureInputMode(true);
    // The travel is 100 - 300 = -200 along x, which gives {-1, 0}; the next drag travels {10, 200}
    // and gives {0, 1}.
    drag({300, 200}, {100, 200});
    drag({200, 100}, {210, 300});
    drag({200, 200}, {205, 190}); // a tap
    EXPECT_EQ(heard, (QList<std::pair<int, int>>{{-1, 0}, {0, 1}}));
    EXPECT_EQ(startedAt, (QList<QPointF>{{300, 200}, {200, 100}})) << "each swipe tells where it went down";
}

TEST(SwipeGestures, ListenersHearBySwipePriorityThenOrderAndAConsumedSwipeGoesNoFurther) {
    SwipeGestures gestures;
    gestures.setGestureInputMode(true);
    QStringList heard;
    bool consume = false;
    const auto listener = [&](const char* name) {
        return [&, name](ISwipeGestures::Swipe& s) {
            heard << name;
            // The size is 2 while the second listener called is running, so "first" consumes the
            // swipe and "second" is never reached.
            if (consume && heard.size() == 2) s.stopImmediatePropagation();
        };
    };
    gestures.addSwipeListener(listener("first"));
    const int second = gestures.addSwipeListener(listener("second"));
    gestures.addSwipeListener(listener("high"), 1);
    EXPECT_FALSE(gestures.deliver(1, 0));
    EXPECT_EQ(heard, QStringList({"high", "first", "second"}));

    heard.clear();
    consume = true;
    EXPECT_TRUE(gestures.deliver(0, 1));
    EXPECT_EQ(heard, QStringList({"high", "first"}));

    heard.clear();
    consume = false;
    gestures.removeSwipeListener(second);
    gestures.deliver(-1, 0);
    EXPECT_EQ(heard, QStringList({"high", "first"}));
}
