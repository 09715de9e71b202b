#include "lib/utils/KeyboardUtil.h"
#include "lib/utils/KeyboardType.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace vexa::lib {

KeyboardUtil& KeyboardUtil::instance() {
    static KeyboardUtil* one = new KeyboardUtil;
    return *one;
}

void KeyboardUtil::init(QObject* target, Callback callback) {
    KeyboardUtil& self = instance();
    self.target_ = target;
    self.callback_ = std::move(callback);
    if (!self.installed_) {
        if (auto* app = QCoreApplication::instance()) {
            app->installEventFilter(&self);
            self.installed_ = true;
        }
    }
}

void KeyboardUtil::clear() {
    KeyboardUtil& self = instance();
    self.target_ = nullptr;
    self.callback_ = nullptr;
}

QString KeyboardUtil::keyName(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyboardType::ENTER;
    case Qt::Key_Tab:
        return KeyboardType::TAB;
    case Qt::Key_Escape:
        return KeyboardType::ESC;
    case Qt::Key_Delete:
        return KeyboardType::DELETE;
    default:
        return {};
    }
}

bool KeyboardUtil::onStage(QObject* window) const {
    if (!target_) return false;
    // An item listens on the window it is shown in; any other target on every window.
    if (auto* item = qobject_cast<QQuickItem*>(target_.data())) return item->window() == window;
    return true;
}

bool KeyboardUtil::eventFilter(QObject* watched, QEvent* event) {
    // A key event reaches the filter once per receiver on its way up; take it at the window only.
    if (event->type() == QEvent::KeyRelease && watched->isWindowType() && callback_ && onStage(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString name = keyName(key->key());
        if (!key->isAutoRepeat() && !name.isEmpty()) {
            const Callback callback = callback_;
            callback(name);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vexa::lib
