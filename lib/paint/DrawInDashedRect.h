#pragma once

#include "lib/paint/BaseDrawIn.h"

#include <QLineF>
#include <QList>

namespace vexa::lib {

// The spotlight frame: one element named "-2". A press while it is shown (on the layer or anywhere
// on the stage) takes it away and reports "DashedRect_Delete"; the press after that starts a new one.
class DrawInDashedRect : public BaseDrawIn {
public:
    static constexpr int NAME = -2;
    static constexpr int WIDTH = 2000;
    static constexpr int HEIGHT = 2000;

    DrawInDashedRect()
        : BaseDrawIn(9) {}

    // The dashes of a broken line from a to b: solid when dash or gap is 0.
    static QList<QLineF> drawBrokenLine(QPointF a, QPointF b, double dash = 5, double gap = 5);
    // The preview's outline, its four sides in drawing order.
    QList<QLineF> outline(QPointF pointer) const;

protected:
    void onInput(CaptureLayer::Input input, QPointF at) override;
    void releaseStep() override;
    int newId() const override { return NAME; }

private:
    void spotlightStep(QPointF at);

    int commandType_ = 1;
    bool holding_ = false; // the tool holds a frame on the layer
};

} // namespace vexa::lib
