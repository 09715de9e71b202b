#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace vexa::lib {

// Reports the release of Enter, Tab, Escape and Delete on the target's window by its `KeyboardType`
// name; other keys are ignored.
class KeyboardUtil : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QString& keyName)>;

    // Keeps one target and callback; a later call replaces them.
    static void init(QObject* target, Callback callback);
    static void clear();
    // The name of a Qt key, or an empty text for a key that is not reported.
    static QString keyName(int qtKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardUtil() = default;
    static KeyboardUtil& instance();
    bool onStage(QObject* window) const;

    QPointer<QObject> target_;
    Callback callback_;
    bool installed_ = false;
};

} // namespace vexa::lib
