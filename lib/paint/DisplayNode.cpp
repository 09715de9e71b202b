/*
 * Keeps a tree of display objects, finds children by name and paints the tree. A parent shares
 * ownership of its children, while a child has only a raw pointer back, which is cleared wherever
 * a child is detached. The name index shadows the child list, so adding, removing and renaming
 * have to keep both in step.
 */
#include "lib/paint/DisplayNode.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace vexa::lib {

DisplayNode::~DisplayNode() {
    // Children may live on through other shared pointers and must not point back to a dead parent.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

void DisplayNode::addChild(const DisplayNodePtr& child) {
    if (!child || child.get() == this) return;
    // Also runs when the old parent is this node, so adding a child again moves it to the top.
    if (child->parent_) {
        for (int i = 0; i < child->parent_->numChildren(); ++i)
            if (child->parent_->childAt(i) == child) {
                child->parent_->removeChildAt(i);
                break;
            }
    }
    child->parent_ = this;
    children_.push_back(child);
    index(child);
}

void DisplayNode::removeChild(const DisplayNodePtr& child) {
    const int index = getChildIndex(child.get());
    if (index >= 0) removeChildAt(index);
}

DisplayNodePtr DisplayNode::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive when the list and the index drop theirs.
    DisplayNodePtr child = children_[size_t(index)];
    children_.erase(children_.begin() + index);
    unindex(child.get());
    child->parent_ = nullptr;
    return child;
}

std::vector<DisplayNodePtr> DisplayNode::removeChildren() {
    std::vector<DisplayNodePtr> taken;
    taken.swap(children_);
    byName_.clear();
    sharedNames_ = 0;
    for (const auto& child : taken)
        child->parent_ = nullptr;
    return taken;
}

void DisplayNode::setName(const QString& newName) {
    if (newName == name) return;
    // Has to come before the name changes, since unindex() looks the child up by its current name.
    if (parent_) parent_->unindex(this);
    name = newName;
    if (parent_) parent_->index(shared_from_this());
}

void DisplayNode::index(const DisplayNodePtr& child) {
    if (child->name.isEmpty()) return;
    // Three children named "a" give one index entry and a sharedNames_ of 2.
    if (byName_.contains(child->name))
        ++sharedNames_;
    else
        byName_.insert(child->name, child);
}

// Called while the child is still in the list or just taken out of it.
void DisplayNode::unindex(const DisplayNode* child) {
    if (child->name.isEmpty()) return;
    const auto it = byName_.find(child->name);
    if (it == byName_.end()) return;
    // Another child holds the entry for this name, so this one was counted as a duplicate and only
    // the count drops.
    if (it.value().get() != child) {
        --sharedNames_;
        return;
    }
    byName_.erase(it);
    if (sharedNames_ == 0) return;
    // The indexed child is leaving, so a remaining namesake takes over the entry and stops
    // counting as a duplicate.
    for (const auto& other : children_)
        if (other.get() != child && other->name == child->name) {
            byName_.insert(other->name, other);
            --sharedNames_;
            return;
        }
}

DisplayNodePtr DisplayNode::getChildByName(const QString& childName) const {
    if (sharedNames_ == 0) {
        DisplayNodePtr found = byName_.value(childName);
        // The name is compared again because the field is public: one assigned without setName
        // leaves a stale entry, which must not be returned.
        return found && found->name == childName ? found : nullptr;
    }
    for (const auto& child : children_)
        if (child->name == childName) return child;
    return nullptr;
}

int DisplayNode::getChildIndex(const DisplayNode* child) const {
    // A pointer is moved to the top on every move, so it is most often there already.
    if (!children_.empty() && children_.back().get() == child) return numChildren() - 1;
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return int(i);
    return -1;
}

void DisplayNode::setChildIndex(const DisplayNodePtr& child, int index) {
    const int from = getChildIndex(child.get());
    // The test for -1 comes first: without children the clamp's upper bound would lie below its
    // lower one.
    if (from < 0 || from == std::clamp(index, 0, numChildren() - 1)) return;
    children_.erase(children_.begin() + from);
    // Clamped again after the erase: with three children, index 9 becomes 2, the end of the two
    // that remain.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
}

const DisplayNode* DisplayNode::root() const {
    const DisplayNode* node = this;
    while (node->parent_)
        node = node->parent_;
    return node;
}

void DisplayNode::paint(QPainter& painter, bool ownPaths) const {
    if (!visible || alpha <= 0) return;
    // Most nodes sit at their parent's origin at full opacity: they change no painter state, and
    // saving it for each of thousands of elements costs more than drawing them.
    const bool moved = x != 0 || y != 0 || rotation != 0;
    const bool faded = alpha < 1;
    const QTransform transform = moved ? painter.worldTransform() : QTransform();
    const qreal opacity = painter.opacity();
    if (moved) {
        // Moves before turning, so the node rotates about its own origin.
        painter.translate(x, y);
        if (rotation != 0) painter.rotate(rotation);
    }
    // Opacity multiplies down the tree: 0.5 inside 0.5 paints at 0.25.
    if (faded) painter.setOpacity(opacity * alpha);
    graphics_.paint(painter, ownPaths);
    paintContent(painter);
    for (const auto& child : children_)
        child->paint(painter, ownPaths);
    if (moved) painter.setWorldTransform(transform);
    if (faded) painter.setOpacity(opacity);
}

// Hidden and fully transparent nodes count too, and a turned child adds the upright box around its
// turned bounds.
QRectF DisplayNode::bounds() const {
    QRectF r = graphics_.bounds();
    auto add = [&r](const QRectF& b) {
        // An empty box is skipped, as joining it would stretch the result to the origin.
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
