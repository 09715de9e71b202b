/*
 * Holds icon outlines as text and the parser that makes them drawable. The fill is odd-even, so an
 * outline inside another is a hole and one inside that hole is painted again. Words are split at
 * spaces alone, so each literal piece that is continued must end in a space, or its last number
 * would fuse with the next command.
 */
#pragma once

#include <QPainterPath>
#include <QString>

namespace vexa::app {

// Icon outlines as path texts: "M x y", "L x y", "C x1 y1 x2 y2 x y" and "Z", absolute, y downward.
class PathDataUtil {
public:
    // The outline of a path text; a command with too few numbers, or an unknown letter, ends it there.
    static QPainterPath toPainterPath(const QString& path);

    // The second outline lies 3 units inside the first and leaves a ring; the third is the slanted
    // bar at its lower right.
    static inline const QString demoPath = QStringLiteral(
        "M 11 2 C 16.5 2 21 6.5 21 12 C 21 17.5 16.5 22 11 22 C 5.5 22 1 17.5 1 12 C 1 6.5 5.5 2 11 2 Z "
        "M 11 5 C 7.1 5 4 8.1 4 12 C 4 15.9 7.1 19 11 19 C 14.9 19 18 15.9 18 12 C 18 8.1 14.9 5 11 5 Z "
        "M 17 19 L 19 17 L 26 24 L 24 26 Z");
    // The frame is open on the right from y 12 to 24, and the arrow's shaft (y 16 to 20) passes
    // through that gap without touching it, so nothing is cut out.
    static inline const QString exitClassRoom = QStringLiteral(
        "M 0 0 L 20 0 L 20 12 L 17 12 L 17 3 L 3 3 L 3 33 L 17 33 L 17 24 L 20 24 L 20 36 L 0 36 Z "
        "M 10 16 L 24 16 L 24 10 L 31 18 L 24 26 L 24 20 L 10 20 Z");
    static inline const QString marqueeIcon =
        QStringLiteral("M 0 8 L 8 8 L 20 0 L 20 24 L 8 16 L 0 16 Z M 24 6 L 32 2 L 32 5 L 24 9 Z "
                       "M 24 11 L 32 11 L 32 14 L 24 14 Z");
    // One outline draws the holder, stem and base together. Its inner curve passes about (6.9,
    // 20.4), just clear of the capsule's corner at (7, 20); an overlap would show as a hole.
    static inline const QString audio = QStringLiteral(
        "M 7 0 L 15 0 L 15 20 L 7 20 Z M 2 14 L 5 14 C 5 19 8 23 11 23 C 14 23 17 19 17 14 L 20 14 "
        "C 20 21 16 26 12.5 26.5 L 12.5 33 L 19 33 L 19 36 L 3 36 L 3 33 L 9.5 33 L 9.5 26.5 "
        "C 6 26 2 21 2 14 Z");
    static inline const QString voteIcon =
        QStringLiteral("M 0 12 L 28 12 L 28 32 L 0 32 Z M 3 15 L 3 29 L 25 29 L 25 15 Z "
                       "M 6 4 L 10 0 L 20 8 L 16 12 Z");
    static inline const QString saySomthing = QStringLiteral(
        "M 14.5 0 C 22.5 0 29 5.6 29 12.5 C 29 19.4 22.5 25 14.5 25 C 12.6 25 10.8 24.7 9.2 24.1 "
        "L 3 31 L 4.2 22 C 1.6 19.7 0 16.3 0 12.5 C 0 5.6 6.5 0 14.5 0 Z");
    // Eyes and mouth sit inside the inner circle, three outlines deep, so they are painted while
    // the face around them stays open.
    static inline const QString inputSmile = QStringLiteral(
        "M 15.5 0 C 24.1 0 31 6.9 31 15.5 C 31 24.1 24.1 31 15.5 31 C 6.9 31 0 24.1 0 15.5 "
        "C 0 6.9 6.9 0 15.5 0 Z M 15.5 2.5 C 8.3 2.5 2.5 8.3 2.5 15.5 C 2.5 22.7 8.3 28.5 15.5 28.5 "
        "C 22.7 28.5 28.5 22.7 28.5 15.5 C 28.5 8.3 22.7 2.5 15.5 2.5 Z "
        "M 9 9 L 12 9 L 12 13 L 9 13 Z M 19 9 L 22 9 L 22 13 L 19 13 Z "
        "M 7.5 17 L 10 17 C 11 20.5 13 22 15.5 22 C 18 22 20 20.5 21 17 L 23.5 17 "
        "C 22.5 21.8 19.5 24.5 15.5 24.5 C 11.5 24.5 8.5 21.8 7.5 17 Z");
    // The keys are painted because they lie within the hole that starts 2.5 units inside the
    // border.
    static inline const QString inputKeyBord = QStringLiteral(
        "M 0 0 L 31 0 L 31 22 L 0 22 Z M 2.5 2.5 L 2.5 19.5 L 28.5 19.5 L 28.5 2.5 Z "
        "M 5 5 L 8 5 L 8 8 L 5 8 Z M 10 5 L 13 5 L 13 8 L 10 8 Z M 15 5 L 18 5 L 18 8 L 15 8 Z "
        "M 20 5 L 23 5 L 23 8 L 20 8 Z M 25 5 L 26 5 L 26 8 L 25 8 Z "
        "M 5 10 L 8 10 L 8 13 L 5 13 Z M 10 10 L 13 10 L 13 13 L 10 13 Z M 15 10 L 18 10 L 18 13 L 15 13 Z "
        "M 20 10 L 23 10 L 23 13 L 20 13 Z M 8 15 L 23 15 L 23 17 L 8 17 Z");
};

} // namespace vexa::app
