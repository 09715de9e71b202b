/*
 * Draws a paint layer in two stages. A change calls layerChanged, which asks for a polish and a
 * new frame; updatePolish then brings the picture up to date from the layer's damage, and
 * updatePaintNode uploads it if it changed and places the pointer icons above it. pictureChanged_
 * links the stages, so a frame without new drawing keeps its texture. Qt Quick runs the second
 * stage while the GUI thread is blocked, which lets it read the layer.
 */
#include "app/view/PaintLayerItem.h"
#include "lib/paint/LayerPainter.h"
#include "lib/paint/PaintPicture.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGSimpleTextureNode>
#include <cmath>

namespace vexa::app {

namespace {

// The node tree: the picture's image node first, then one node per pointer icon.
struct PictureNode : QSGNode {
    QSGImageNode* image = nullptr;
};

// A pointer icon; its picture is kept until the icon or its turn changes.
struct IconNode : QSGSimpleTextureNode {
    // The cache key of the picture last uploaded. Nodes are reused by position, so this shows when
    // a node now stands for another icon.
    qint64 key = 0;
    double turn = 0;
};

} // namespace

PaintLayerItem::PaintLayerItem(lib::PaintLayer* layer, QQuickItem* parent)
    : QQuickItem(parent)
    , layer_(layer) {
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents, true);
}

void PaintLayerItem::setScreenScale(double sx, double sy) {
    // Zero, negative or NaN becomes 1, as the scale is later a divisor when icons are placed.
    sx = sx > 0 ? sx : 1;
    sy = sy > 0 ? sy : 1;
    if (sx == sx_ && sy == sy_) return;
    sx_ = sx;
    sy_ = sy;
    layer_->damageAll();
    layerChanged();
}

void PaintLayerItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        layer_->damageAll();
        layerChanged();
    }
}

void PaintLayerItem::layerChanged() {
    // polish() leads to updatePolish and update() to updatePaintNode; both are needed, since a
    // pointer move may change no picture but still has to move a node.
    polish();
    update();
}

QSize PaintLayerItem::pictureSize() const {
    // Rounded up so that a part pixel is covered: a width of 101 at scale 0.5 gives 51. The
    // minimum of 1 keeps the image from being null for an empty item.
    return {qMax(1, int(std::ceil(width() * sx_))), qMax(1, int(std::ceil(height() * sy_)))};
}

void PaintLayerItem::updatePolish() {
    const QSize size = pictureSize();
    if (picture_.size() != size) {
        picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        // Marked before takeDamage, so the new, uninitialised image is cleared and fully painted
        // in this same pass.
        layer_->damageAll();
    }
    lib::PaintLayer::Damage damage = layer_->takeDamage();
    // With no damage the picture stays as it is, and so does its texture.
    if (!damage.whole && damage.added.empty()) return;
    lastWhole_ = damage.whole;
    lastPainted_ = 0;
    if (damage.whole) picture_.fill(Qt::transparent);
    // The layer's own surface is invisible; its visibility and opacity are the item's.
    std::vector<const lib::DisplayNode*> drawn;
    const auto take = [&drawn](const lib::DisplayNode& child) {
        if (!lib::PaintLayer::isPointer(child)) drawn.push_back(&child);
    };
    // A whole repaint walks all children in order; otherwise just the added ones are painted over
    // what the picture already holds.
    if (damage.whole) {
        drawn.reserve(size_t(layer_->numChildren()));
        for (int i = 0; i < layer_->numChildren(); ++i)
            take(*layer_->childAt(i));
    } else {
        for (const lib::DisplayNodePtr& child : damage.added)
            take(*child);
    }
    lib::LayerPainter::paint(picture_, drawn, sx_, sy_);
    lastPainted_ = int(drawn.size());
    pictureChanged_ = true;
}

QSGNode* PaintLayerItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* root = static_cast<PictureNode*>(old);
    if (picture_.isNull()) { // not polished yet
        delete root;
        // The texture goes with the deleted node, so the next one has to be uploaded even if the
        // picture is unchanged.
        pictureChanged_ = true;
        return nullptr;
    }
    if (!root) {
        root = new PictureNode;
        root->image = window()->createImageNode();
        // createTextureFromImage leaves the texture to its caller; owning it lets the node delete
        // the old one when replaced.
        root->image->setOwnsTexture(true);
        root->appendChildNode(root->image);
        pictureChanged_ = true;
    }
    if (pictureChanged_) {
        root->image->setTexture(window()->createTextureFromImage(picture_));
        pictureChanged_ = false;
    }
    root->image->setRect(boundingRect());
    root->image->setFiltering(QSGTexture::Linear);

    // Each pointer icon at its pixel size: the pointer's point in layer units, the icon's own offset
    // and rotation in screen pixels (the item is scaled by sx_, sy_ on screen).
    int n = 0;
    for (const lib::DisplayNodePtr& pointer : layer_->pointers()) {
        const lib::DisplayNode& sprite = *pointer;
        if (!sprite.visible) continue;
        for (int c = 0; c < sprite.numChildren(); ++c) {
            const auto* icon = dynamic_cast<const lib::PaintPicture*>(sprite.childAt(c).get());
            if (!icon || icon->picture().isNull() || !icon->visible) continue;
            IconNode* node = nullptr;
            // Child 0 is the picture, so icon n is child n + 1. Existing nodes are reused in
            // order, and the cast relies on all children after the first being IconNode.
            if (root->childCount() > n + 1) {
                node = static_cast<IconNode*>(root->childAtIndex(n + 1));
            } else {
                node = new IconNode;
                node->setOwnsTexture(true);
                node->setFiltering(QSGTexture::Linear);
                root->appendChildNode(node);
            }
            const QRectF own(QPointF(icon->x, icon->y), QSizeF(icon->picture().size()));
            // Whole turns are dropped, so 360 becomes 0 and takes the path without redrawing.
            const double turn = std::fmod(sprite.rotation, 360.0);
            QTransform rotate;
            rotate.rotate(turn);
            // The bounding box of the turned icon around the pointer's point. A 64 by 32 icon at
            // offset 0, 0 turned by 90 degrees covers x from -32 to 0 and y from 0 to 64.
            const QRectF local = turn == 0 ? own : rotate.mapRect(own);
            if (node->key != icon->picture().cacheKey() || node->turn != turn || !node->texture()) {
                QImage picture = icon->picture();
                if (turn != 0) {
                    // Turned pictures are drawn once per turn, not per frame.
                    QImage turned(local.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
                    turned.fill(Qt::transparent);
                    QPainter p(&turned);
                    p.setRenderHint(QPainter::SmoothPixmapTransform);
                    // The box's corner is moved to the image's origin. The rotation is combined
                    // after this call, so it applies to the icon first and the shift second; in
                    // the 90 degree example the shift is 32 to the right.
                    p.translate(-local.topLeft());
                    p.setTransform(rotate, true);
                    p.drawImage(own.topLeft(), picture);
                    picture = turned;
                }
                node->setTexture(window()->createTextureFromImage(picture));
                node->key = icon->picture().cacheKey();
                node->turn = turn;
            }
            // Taken from the texture rather than from the box, because a turned image is one pixel
            // larger each way and would otherwise be squeezed.
            const QSizeF shown = node->texture()->textureSize();
            // Dividing by the scale cancels the panel's stretch: at 0.5, a 64 pixel icon gets 128
            // layer units and appears 64 pixels wide.
            node->setRect(QRectF(sprite.x + local.x() / sx_, sprite.y + local.y() / sy_, shown.width() / sx_,
                                 shown.height() / sy_));
            ++n;
        }
    }
    // Nodes left over from a frame with more visible icons are removed; with two icons now placed,
    // three children remain.
    while (root->childCount() > n + 1) {
        QSGNode* extra = root->lastChild();
        root->removeChildNode(extra);
        delete extra;
    }
    return root;
}

} // namespace vexa::app
