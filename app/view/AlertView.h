#pragma once

#include "framework/View.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The shared alert's drawing: a modal veil with a title, a text and a row of one or two buttons. It
// lives in the pop-up layer, above every screen; the room screen owns it and drives it. A tapped
// button comes back as AlertViewEvent::BUTTON_TAP on its own bus.
class AlertView : public fw::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the room screen, drawn by its look")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY changed)
public:
    explicit AlertView(QQuickItem* parent = nullptr);

    void show(const QString& title, const QString& text, const QStringList& buttons);
    void close();
    bool shown() const { return shown_; }
    QString title() const { return title_; }
    QString text() const { return text_; }
    QStringList buttons() const { return buttons_; }

    // Called by the look when a button is tapped.
    Q_INVOKABLE void tapButton(int index);

signals:
    void changed();

private:
    bool shown_ = false;
    QString title_;
    QString text_;
    QStringList buttons_;
};

} // namespace vexa::app
