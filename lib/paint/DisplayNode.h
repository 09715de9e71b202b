#pragma once

#include "lib/paint/PaintGraphics.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace vexa::lib {

class DisplayNode;
using DisplayNodePtr = std::shared_ptr<DisplayNode>;

// A display object of a drawing layer: a name, a place, a rotation and an opacity, its own vector
// surface and children drawn above it in order. The layer itself is the root; its display size is
// the stage size the tools read.
class DisplayNode {
public:
    virtual ~DisplayNode();

    QString name;
    double x = 0;
    double y = 0;
    double rotation = 0; // degrees
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;

    virtual PaintGraphics& graphics() { return graphics_; }
    PaintGraphics& ownGraphics() { return graphics_; }
    const PaintGraphics& ownGraphics() const { return graphics_; }

    // Adds on top; a child of another node moves here.
    void addChild(const DisplayNodePtr& child);
    void removeChild(const DisplayNodePtr& child);
    DisplayNodePtr removeChildAt(int index);
    DisplayNodePtr getChildByName(const QString& childName) const;
    DisplayNodePtr childAt(int index) const { return children_.at(size_t(index)); }
    int numChildren() const { return int(children_.size()); }
    int getChildIndex(const DisplayNode* child) const;
    void setChildIndex(const DisplayNodePtr& child, int index);
    bool contains(const DisplayNode* child) const { return getChildIndex(child) >= 0; }
    DisplayNode* parent() const { return parent_; }
    // The root of the tree this node is in (itself when it has no parent).
    const DisplayNode* root() const;

    // Only the root's counts: the layer's display size.
    QSizeF displaySize;

    // Own surface, then the children, in the node's own coordinates.
    void paint(QPainter& painter) const;
    // Bounds of the surface and the children in the node's own coordinates.
    QRectF bounds() const;

protected:
    // Drawn after the own surface and before the children (texts and pictures).
    virtual void paintContent(QPainter&) const {}
    virtual QRectF contentBounds() const { return {}; }

private:
    PaintGraphics graphics_;
    std::vector<DisplayNodePtr> children_;
    DisplayNode* parent_ = nullptr;
};

} // namespace vexa::lib
