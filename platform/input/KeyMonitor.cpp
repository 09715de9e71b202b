#include "platform/input/KeyMonitor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <vector>

namespace vexa::platform {

KeyMonitor::KeyMonitor(DefaultAction backDefault)
    : backDefault_(std::move(backDefault)) {
    if (!backDefault_) backDefault_ = [] { QCoreApplication::exit(0); };
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
}

KeyMonitor::~KeyMonitor() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

int KeyMonitor::addListener(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void KeyMonitor::removeListener(int id) {
    listeners_.erase(id);
}

void KeyMonitor::keyDown(int key) {
    KeyDownEvent event(key, key == Qt::Key_Back || key == Qt::Key_Escape);
    std::vector<int> ids;
    for (const auto& [id, listener] : listeners_)
        ids.push_back(id);
    for (int id : ids) {
        if (event.isPropagationStopped()) break;
        auto it = listeners_.find(id);
        if (it == listeners_.end()) continue;
        auto listener = it->second;
        listener(event);
    }
    if (event.isBack() && !event.isDefaultPrevented()) backDefault_();
}

bool KeyMonitor::eventFilter(QObject* watched, QEvent* event) {
    // A key press reaches the filter once per receiver on its way up; take it at the window only.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType() || delivering_)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    if (key->key() != Qt::Key_Escape) {
        keyDown(key->key());
        return false;
    }
    // Escape goes to the screen first: an open question takes it to cancel itself, and only an
    // Escape that nothing on the screen took is the back key.
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                   key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count(), key->device());
    copy.setAccepted(false);
    delivering_ = true;
    QCoreApplication::sendEvent(watched, &copy);
    delivering_ = false;
    if (!copy.isAccepted()) keyDown(key->key());
    return true;
}

} // namespace vexa::platform
