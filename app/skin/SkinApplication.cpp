/*
 * Pairs the item's state name with its enabled flag, so "disabled" also stops input to the child
 * items.
 */
#include "app/skin/SkinApplication.h"

namespace vexa::app {

SkinApplication::SkinApplication(QQuickItem* parent)
    : QQuickItem(parent)
    , contentGroup_(new QQuickItem(this)) {
    setState(QStringLiteral("normal"));
}

void SkinApplication::setSkinState(const QString& state) {
    setState(state);
    setEnabled(state != QLatin1String("disabled"));
}

} // namespace vexa::app
