/*
 * Checks the arithmetic behind the room screen without drawing anything: which rectangles a layout
 * state gives the content and the chat panel, how orientation and the chat toggle change the
 * state, and how the menu fan turns. The layout checks call static functions with a state and a
 * screen size; the fan checks turn a bare object and read its two angles.
 */
#include "app/view/RoomLayout.h"
#include "app/view/MenuFan.h"

#include <gtest/gtest.h>

using namespace vexa::app;
using Orientation = vexa::platform::IScreenOrientation::Orientation;

TEST(RoomLayout, PlacesTheContentAndTheChatPanelByState) {
    const QSizeF portrait(540, 960), landscape(960, 540);
    // Portrait splits the height 40 to 60: 960 gives 384 to the content and 576 to the chat. In
    // landscape the panel stays 424 wide and only its left edge moves, from 960 to 960 - 424 =
    // 536.
    struct Case {
        QString state;
        QSizeF screen;
        QRectF content, chat;
    } cases[] = {
        {"ver", portrait, {0, 0, 540, 384}, {0, 384, 540, 576}},
        {"hor", landscape, {0, 0, 960, 540}, {960, 0, 424, 540}},   // right edge 424 beyond the screen's
        {"hChat", landscape, {0, 0, 960, 540}, {536, 0, 424, 540}}, // right edge on the screen's
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoomLayout::contentRect(c.state, c.screen), c.content) << c.state.toStdString();
        EXPECT_EQ(RoomLayout::chatRect(c.state, c.screen), c.chat) << c.state.toStdString();
    }
    EXPECT_EQ(RoomLayout::stateGroup("ver"), "vertical");
    EXPECT_EQ(RoomLayout::stateGroup("hChat"), "horizontal");
}

TEST(RoomLayout, OrientationAndChatToggleMoveBetweenStatesAndOnlyTheToggleSlides) {
    EXPECT_EQ(RoomLayout::stateFor(Orientation::Default), "ver");
    EXPECT_EQ(RoomLayout::stateFor(Orientation::UpsideDown), "ver");
    EXPECT_EQ(RoomLayout::stateFor(Orientation::RotatedLeft), "hor");
    EXPECT_EQ(RoomLayout::stateFor(Orientation::RotatedRight), "hor");
    EXPECT_EQ(RoomLayout::stateFor(Orientation::Unknown), "ver");
    EXPECT_EQ(RoomLayout::toggledChat("hor"), "hChat");
    EXPECT_EQ(RoomLayout::toggledChat("hChat"), "hor");
    EXPECT_EQ(RoomLayout::toggledChat("ver"), "ver");
    EXPECT_TRUE(RoomLayout::slides("hor", "hChat"));
    EXPECT_TRUE(RoomLayout::slides("hChat", "hor"));
    EXPECT_FALSE(RoomLayout::slides("ver", "hor"));
    EXPECT_FALSE(RoomLayout::slides("hChat", "ver"));
}

TEST(MenuFan, TurnsOneWayAndCyclesTheIconThroughEightAngles) {
    MenuFan fan;
    fan.angleMenu = -180; // made folded
    QList<int> icons, menus;
    for (int i = 0; i < 9; ++i) {
        fan.toggle();
        icons << fan.angleBtn;
        menus << fan.angleMenu;
    }
    // Each toggle takes 135 off the icon's angle and wraps at a full turn: -270 - 135 = -405
    // becomes -45. Eight steps bring it back to 0.
    EXPECT_EQ(icons, (QList<int>{-135, -270, -45, -180, -315, -90, -225, 0, -135}));
    EXPECT_EQ(menus, (QList<int>{0, -180, 0, -180, 0, -180, 0, -180, 0}));
}

TEST(MenuFan, FoldingActsOnlyOnAnUnfoldedFan) {
    MenuFan fan;
    fan.angleMenu = -180;
    fan.fold();
    EXPECT_EQ(fan.angleMenu, -180);
    EXPECT_EQ(fan.angleBtn, 0);
    for (int i = 0; i < 3; ++i)
        fan.toggle(); // unfolded, icon at -45
    ASSERT_EQ(fan.angleBtn, -45);
    fan.fold();
    EXPECT_EQ(fan.angleMenu, -180);
    // Folding steps the icon back to the angle before, -270, where a fourth toggle would have gone
    // on to -180.
    EXPECT_EQ(fan.angleBtn, -270);
}

TEST(MenuFan, LandscapeSpreadsFourSlotsAndPortraitThree) {
    EXPECT_EQ(MenuFan::slotPlaces(true), (QList<QPoint>{{133, 11}, {69, 23}, {22, 68}, {11, 133}}));
    // Portrait still returns four places; the last two coincide.
    EXPECT_EQ(MenuFan::slotPlaces(false), (QList<QPoint>{{133, 11}, {42, 42}, {11, 133}, {11, 133}}));
}
