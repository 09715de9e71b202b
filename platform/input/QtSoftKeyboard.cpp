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
    if (auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow()))
        if (QQuickItem* item = window->activeFocusItem()) item->setFocus(false);
    if (QInputMethod* input = QGuiApplication::inputMethod()) input->hide();
}

} // namespace vexa::platform
