#include "platform/input/QtSoftKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>
#include <QQuickWindow>

namespace vexa::platform {

double QtSoftKeyboard::height() const {
    const QInputMethod* input = QGuiApplication::inputMethod();
    return input && input->isVisible() ? input->keyboardRectangle().height() : 0;
}

void QtSoftKeyboard::clearFocus() {
    // Only a text input holds the soft keyboard: a button focused from the keyboard keeps its focus,
    // so Tab goes on from there and Enter can still press it.
    if (auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow()))
        if (QQuickItem* item = window->activeFocusItem();
            item && item->flags() & QQuickItem::ItemAcceptsInputMethod)
            item->setFocus(false);
    if (QInputMethod* input = QGuiApplication::inputMethod()) input->hide();
}

} // namespace vexa::platform
