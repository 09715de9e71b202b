#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace vexa::app {

// A document picture drawn stretched over the item (the item has the content's own size; the panel
// scales it).
class ContentPicture final : public QQuickPaintedItem {
    Q_OBJECT
public:
    explicit ContentPicture(QQuickItem* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    void paint(QPainter* painter) override;

private:
    QImage picture_;
};

} // namespace vexa::app
