#pragma once

#include "lib/paint/BaseDrawIn.h"

#include <QList>

namespace vexa::lib {

// Free line capture: the track of the pointer while it stays inside the layer.
class DrawInFreeLine : public BaseDrawIn {
public:
    DrawInFreeLine()
        : BaseDrawIn(3) {}
    PaintVO getData() const override;

protected:
    void pressStep(QPointF at) override;
    void moveStep(QPointF at) override;
    QSizeF extent() const override;

private:
    QList<double> track_;
};

} // namespace vexa::lib
