#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

namespace vexa::platform {

// A key-down notice of the application. The back key's default effect (leaving the application) runs
// after every listener unless one of them cancels it.
class KeyDownEvent {
public:
    KeyDownEvent(int key, bool isBack)
        : key_(key)
        , isBack_(isBack) {}
    int key() const { return key_; }
    bool isBack() const { return isBack_; }
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }
    // No later listener hears this press.
    void stopImmediatePropagation() { stopped_ = true; }
    bool isPropagationStopped() const { return stopped_; }

private:
    int key_;
    bool isBack_;
    bool prevented_ = false;
    bool stopped_ = false;
};

// Watches the application's key-down notices: the hardware back key on a phone, Escape on the
// desktop. Listeners hear a press in the order they were added. Escape is first offered to the
// window it was pressed in: when an item there takes it (an open question cancelling itself), the
// listeners do not hear it.
class KeyMonitor : public QObject {
    Q_OBJECT
public:
    using Listener = std::function<void(KeyDownEvent&)>;
    using DefaultAction = std::function<void()>;

    explicit KeyMonitor(DefaultAction backDefault = {});
    ~KeyMonitor() override;

    int addListener(Listener listener);
    void removeListener(int id);
    // Delivers one key press as the application would (also used by tests).
    void keyDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DefaultAction backDefault_;
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
    bool delivering_ = false;
};

} // namespace vexa::platform
