#pragma once

#include "support/Spin.h"

#include <QTest>
#include <QWindow>

namespace vexa::test {

// A finger's travel through a window's scene, in steps as a real drag makes them, then lifted.
inline void dragAcross(QWindow& window, QPoint from, QPoint to) {
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(&window, from + (to - from) * step / 8);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, to);
    drainEvents();
}

} // namespace vexa::test
