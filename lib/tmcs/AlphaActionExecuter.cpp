/*
 * Fades an item by clamping the action's numbers and handing them to a Qt animation.
 */
#include "lib/tmcs/AlphaActionExecuter.h"

#include <QPropertyAnimation>
#include <QQuickItem>
#include <algorithm>

namespace vexa::lib {

void AlphaActionExecuter::execute(const ActionVO& action, QQuickItem* target, QQuickItem*) {
    if (!target) return;
    const qreal from = std::clamp(action.number("from", target->opacity()), 0.0, 1.0);
    // Falling back to the clamped start means an action without "to" holds its opacity.
    const qreal to = std::clamp(action.number("to", from), 0.0, 1.0);
    const double seconds = std::clamp(action.number("duration", 0), 0.0, MAX_DURATION_S);
    target->setOpacity(from);
    // Parented to the target, so the tween cannot outlive the item it animates.
    auto* tween = new QPropertyAnimation(target, "opacity", target);
    tween->setStartValue(from);
    tween->setEndValue(to);
    tween->setDuration(int(seconds * 1000));
    tween->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace vexa::lib
