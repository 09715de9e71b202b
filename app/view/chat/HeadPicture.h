#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// A round head picture; a plain disc while there is no picture.
class HeadPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A QImage, or nothing for none (QML hands pictures over as variants).
    Q_PROPERTY(QVariant picture READ pictureValue WRITE setPictureValue NOTIFY pictureChanged FINAL)
    Q_PROPERTY(QColor fallback READ fallback WRITE setFallback NOTIFY pictureChanged FINAL)
public:
    explicit HeadPicture(QQuickItem* parent = nullptr);
    QImage picture() const { return picture_; }
    void setPicture(const QImage& picture);
    QVariant pictureValue() const { return picture_; }
    void setPictureValue(const QVariant& picture) { setPicture(picture.value<QImage>()); }
    QColor fallback() const { return fallback_; }
    void setFallback(const QColor& color);
    void paint(QPainter* painter) override;

signals:
    void pictureChanged();

private:
    QImage picture_;
    QColor fallback_ = QColor(0xB0, 0xC4, 0xD4);
};

} // namespace vexa::app
