#pragma once

#include "app/view/IWaitingView.h"
#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The waiting veil: white at 0.6 opacity, touches pass through, a ring of 15 dots turning 12 degrees
// a frame while started.
class WaitingView : public fw::View, public IWaitingView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its command, drawn by its look")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    explicit WaitingView(QQuickItem* parent = nullptr);
    void show() override;
    void hide() override;
    void start() override;
    void stop() override;
    bool shown() const { return shown_; }
    bool running() const { return running_; }

signals:
    void shownChanged();
    void runningChanged();

private:
    bool shown_ = false;
    bool running_ = false;
};

} // namespace vexa::app
