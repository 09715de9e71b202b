/*
 * Shows a document as a plain picture or as the current picture of a paged container. The
 * container sends new pictures through a callback set in addSwfContainer, which removeSwfContainer
 * clears before disposing it.
 */
#include "app/view/FileView.h"
#include "app/view/ContentPicture.h"

#include <QPointer>

namespace vexa::app {

namespace {
// `item` is the context object of both connections, so they end when it is deleted, as
// containerPicture_ is on removal.
void fill(QQuickItem* item, QQuickItem* parent) {
    item->setSize(parent->size());
    QObject::connect(parent, &QQuickItem::widthChanged, item,
                     [item, parent] { item->setWidth(parent->width()); });
    QObject::connect(parent, &QQuickItem::heightChanged, item,
                     [item, parent] { item->setHeight(parent->height()); });
}
} // namespace

FileView::FileView(QQuickItem* parent)
    : View({}, parent)
    , spriteVisual_(new QQuickItem(this))
    , image_(new ContentPicture(this)) {
    fill(spriteVisual_, this);
    fill(image_, this);
}

void FileView::addFileBitmap(const QImage& picture) {
    image_->setPicture(picture);
}

void FileView::addSwfContainer(const lib::ISwfContainerPtr& container) {
    // Adding the same container again must stop here, or removeSwfContainer would dispose the one
    // about to be shown.
    if (!container || container == container_) return;
    removeSwfContainer();
    container_ = container;
    containerPicture_ = new ContentPicture(spriteVisual_);
    fill(containerPicture_, spriteVisual_);
    containerPicture_->setPicture(container->picture());
    // The callback holds no ownership: the guarded pointer turns null once the picture item is
    // deleted, and a shared pointer to the container inside its own callback would keep it alive.
    QPointer<ContentPicture> shown = containerPicture_;
    lib::ISwfContainer* raw = container.get();
    container->setOnPictureChanged([shown, raw] {
        if (shown) shown->setPicture(raw->picture());
    });
}

lib::ISwfContainerPtr FileView::removeSwfContainer() {
    lib::ISwfContainerPtr removed = std::move(container_);
    container_.reset();
    if (removed) {
        removed->setOnPictureChanged({});
        removed->dispose();
    }
    delete containerPicture_;
    containerPicture_ = nullptr;
    // Already disposed; it only tells the caller which container to drop from its tables.
    return removed;
}

void FileView::setSpriteVisualWH(double w, double h) {
    spriteVisual_->setSize(QSizeF(w, h));
}

} // namespace vexa::app
