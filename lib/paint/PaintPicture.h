#pragma once

#include "lib/paint/DisplayNode.h"

#include <QImage>

namespace vexa::lib {

// A picture on a drawing layer (the pointer's icon, the delete button's icon), drawn from its
// top-left corner at its own size unless told another.
class PaintPicture : public DisplayNode {
public:
    explicit PaintPicture(QImage picture = {})
        : picture_(std::move(picture)) {}

    const QImage& picture() const { return picture_; }
    void setDrawSize(QSizeF size) { drawSize_ = size; }

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;

private:
    QImage picture_;
    QSizeF drawSize_;
};

} // namespace vexa::lib
