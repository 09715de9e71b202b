#pragma once

#include <QQuickItem>

namespace vexa::app {

// Scales an item by independent factors along x and y about its top-left corner.
class AxisScale final : public QQuickTransform {
    Q_OBJECT
public:
    explicit AxisScale(QObject* parent = nullptr)
        : QQuickTransform(parent) {}

    void setFactors(double sx, double sy);
    double xScale() const { return sx_; }
    double yScale() const { return sy_; }
    void applyTo(QMatrix4x4* matrix) const override;

private:
    double sx_ = 1;
    double sy_ = 1;
};

} // namespace vexa::app
