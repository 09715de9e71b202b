#pragma once

#include "lib/paint/DisplayNode.h"

#include <QFont>
#include <QString>

namespace vexa::lib {

// A text element's field: several lines without word wrap, sized to its text and growing
// rightwards from its left edge, not selectable. Size is in layer pixels.
class PaintTextField : public DisplayNode {
public:
    void setFormat(const QString& family, double size, quint32 color);
    void setText(const QString& text) { text_ = text; }
    const QString& text() const { return text_; }
    double size() const { return size_; }
    quint32 color() const { return color_; }
    QFont font() const;

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;

private:
    QString family_;
    double size_ = 12;
    quint32 color_ = 0;
    QString text_;
};

} // namespace vexa::lib
