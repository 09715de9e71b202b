/*
 * Declares a painted item whose picture and fallback colour can be bound from QML and are drawn by
 * paint.
 */
#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace vexa::app {

// A round head picture; a plain disc while there is no picture.
class HeadPicture : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QImage picture READ picture WRITE setPicture NOTIFY pictureChanged FINAL)
    Q_PROPERTY(QColor fallback READ fallback WRITE setFallback NOTIFY pictureChanged FINAL)
public:
    explicit HeadPicture(QQuickItem* parent = nullptr);
    QImage picture() const { return picture_; }
    void setPicture(const QImage& picture);
    QColor fallback() const { return fallback_; }
    void setFallback(const QColor& color);
    void paint(QPainter* painter) override;

signals:
    // Shared by both properties and raised on every set, even with an unchanged value, so bindings
    // to either one are read again.
    void pictureChanged();

private:
    QImage picture_;
    QColor fallback_ = QColor(0xB0, 0xC4, 0xD4);
};

} // namespace vexa::app
