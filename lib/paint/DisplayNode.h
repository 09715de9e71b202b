#pragma once

#include "lib/paint/PaintGraphics.h"

#include <QHash>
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
class DisplayNode : public std::enable_shared_from_this<DisplayNode> {
public:
    virtual ~DisplayNode();

    // Read when the node is added to a parent; rename a node that has a parent with setName, so the
    // parent's index by name follows.
    QString name;
    void setName(const QString& newName);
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
    // Takes every child off, in order.
    std::vector<DisplayNodePtr> removeChildren();
    // The first child of that name, found through an index while the children's names are unique.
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

    // Own surface, then the children, in the node's own coordinates. ownPaths: see PaintGraphics.
    void paint(QPainter& painter, bool ownPaths = false) const;
    // Bounds of the surface and the children in the node's own coordinates.
    QRectF bounds() const;

protected:
    // Drawn after the own surface and before the children (texts and pictures).
    virtual void paintContent(QPainter&) const {}
    virtual QRectF contentBounds() const { return {}; }

private:
    void index(const DisplayNodePtr& child);
    void unindex(const DisplayNode* child);

    PaintGraphics graphics_;
    std::vector<DisplayNodePtr> children_;
    DisplayNode* parent_ = nullptr;
    // Children by name beside the display list; sharedNames_ counts the children whose name another
    // child had already, and while there are any a lookup walks the list to keep its first-in-order
    // answer.
    QHash<QString, DisplayNodePtr> byName_;
    int sharedNames_ = 0;
};

} // namespace vexa::lib
