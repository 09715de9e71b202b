#pragma once

#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vexa::app {

// The alert shown when the network cannot be reached at start-up. Its texts are fixed in its look.
// While it is up the screen orientation is held; on an iPhone it has no OK button and stays.
class NoNetWorkAlert : public fw::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its command, drawn by its look")
    Q_PROPERTY(bool okVisible READ okVisible CONSTANT)
public:
    explicit NoNetWorkAlert(QQuickItem* parent = nullptr);
    ~NoNetWorkAlert() override;

    bool okVisible() const;
    Q_INVOKABLE void ok();
    static bool orientationHeld() { return held_; }

    std::function<void()> okCallback;

private:
    static inline bool held_ = false;
};

} // namespace vexa::app
