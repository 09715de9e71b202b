#pragma once

#include "app/view/IPaintContentView.h"
#include "framework/View.h"

namespace vexa::app {

class AxisScale;
class PaintBackgroundView;
class PaintView;

// The whiteboard panel: the page background and the whiteboard's drawing layer, whose 2048 x 1536
// canvas is stretched (not fitted) to the panel, again whenever the panel's size changes.
class PaintContentView : public fw::View, public IPaintContentView {
    Q_OBJECT
public:
    static constexpr double canvasWidth = 2048;
    static constexpr double canvasHeight = 1536;

    explicit PaintContentView(QQuickItem* parent = nullptr);

    using QQuickItem::setSize;
    void setSize(double, double, double) override {}
    void setPaintPage(int fileId, int page) override;
    void clearPaintSprite() override;

    PaintBackgroundView* paintbackg() const { return paintbackg_; }
    PaintView* paintView() const { return paintView_; }
    double layerScaleX() const;
    double layerScaleY() const;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    PaintBackgroundView* paintbackg_;
    PaintView* paintView_;
    AxisScale* stretch_;
    bool created_ = false;
};

} // namespace vexa::app
