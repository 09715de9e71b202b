#include "lib/paint/DisplayNode.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace vexa::lib {

DisplayNode::~DisplayNode() {
    for (auto& child : children_)
        child->parent_ = nullptr;
}

void DisplayNode::addChild(const DisplayNodePtr& child) {
    if (!child || child.get() == this) return;
    if (child->parent_) {
        const DisplayNodePtr keep = child;
        for (int i = 0; i < child->parent_->numChildren(); ++i)
            if (child->parent_->childAt(i) == child) {
                child->parent_->removeChildAt(i);
                break;
            }
    }
    child->parent_ = this;
    children_.push_back(child);
}

void DisplayNode::removeChild(const DisplayNodePtr& child) {
    const int index = getChildIndex(child.get());
    if (index >= 0) removeChildAt(index);
}

DisplayNodePtr DisplayNode::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayNodePtr child = children_[size_t(index)];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    return child;
}

DisplayNodePtr DisplayNode::getChildByName(const QString& childName) const {
    for (const auto& child : children_)
        if (child->name == childName) return child;
    return nullptr;
}

int DisplayNode::getChildIndex(const DisplayNode* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return int(i);
    return -1;
}

void DisplayNode::setChildIndex(const DisplayNodePtr& child, int index) {
    const int from = getChildIndex(child.get());
    if (from < 0) return;
    children_.erase(children_.begin() + from);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
}

const DisplayNode* DisplayNode::root() const {
    const DisplayNode* node = this;
    while (node->parent_)
        node = node->parent_;
    return node;
}

void DisplayNode::paint(QPainter& painter) const {
    if (!visible || alpha <= 0) return;
    painter.save();
    painter.translate(x, y);
    painter.rotate(rotation);
    painter.setOpacity(painter.opacity() * std::min(alpha, 1.0));
    graphics_.paint(painter);
    paintContent(painter);
    for (const auto& child : children_)
        child->paint(painter);
    painter.restore();
}

QRectF DisplayNode::bounds() const {
    QRectF r = graphics_.bounds();
    auto add = [&r](const QRectF& b) {
        if (b.isNull()) return;
        r = r.isNull() ? b : r.united(b);
    };
    add(contentBounds());
    for (const auto& child : children_) {
        QTransform t;
        t.translate(child->x, child->y);
        t.rotate(child->rotation);
        add(t.mapRect(child->bounds()));
    }
    return r;
}

} // namespace vexa::lib
