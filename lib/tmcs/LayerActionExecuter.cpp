#include "lib/tmcs/LayerActionExecuter.h"

#include <QQuickItem>
#include <algorithm>

namespace vexa::lib {

void LayerActionExecuter::execute(const ActionVO& action, QQuickItem* target, QQuickItem* container) {
    if (!target) return;
    target->setPosition(QPointF(action.number("x", target->x()), action.number("y", target->y())));
    if (!container) return;
    target->setParentItem(container);
    const QList<QQuickItem*> children = container->childItems();
    // A position past the last child puts the target on top, as an insert at the end would.
    const qsizetype at = qsizetype(
        std::clamp(action.number("index", double(children.size())), 0.0, double(children.size() - 1)));
    if (children.at(at) != target) target->stackBefore(children.at(at));
}

} // namespace vexa::lib
