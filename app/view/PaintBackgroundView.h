#pragma once

#include "app/view/IPaintBackgroundView.h"
#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

#include <QUrl>

namespace vexa::app {

// The whiteboard page's background picture, carried with the app, stretched over the panel.
class PaintBackgroundView : public fw::View, public IPaintBackgroundView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its panel, drawn by its look")
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged FINAL)
public:
    explicit PaintBackgroundView(QQuickItem* parent = nullptr);

    void setPaintBg(int page) override;
    // The page's picture address as the assets name it, and where the look loads it from.
    QString address() const { return address_; }
    QUrl source() const { return source_; }

signals:
    void sourceChanged();

private:
    QString address_;
    QUrl source_;
};

} // namespace vexa::app
