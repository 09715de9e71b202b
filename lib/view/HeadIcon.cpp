/*
 * Draws a user's head as two layers, a default picture below and the photo above. Setting a user
 * id clears the old photo and raises a request; the answer comes back through updateHead, which
 * renders it once into a canvas of the box's size. Resizing changes the layers' scales and leaves
 * their pixels alone. After destroy both layers are gone and later pictures are ignored.
 */
#include "lib/view/HeadIcon.h"

#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/utils/DomainClass.h"

#include <QPainter>

namespace vexa::lib {

namespace {
// Image sizes must be whole and not negative: 10.9 gives 10, while -3 and NaN give 0.
int whole(double value) {
    return value > 0 ? static_cast<int>(value) : 0;
}
} // namespace

HeadIcon::HeadIcon(double width, double height, QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , headWidth_(width)
    , headHeight_(height) {
    // The icon takes no mouse, hover or touch input, so these reach the items beneath it.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAcceptTouchEvents(false);
    setAntialiasing(true);
    setImplicitSize(width, height);
    setSize(QSizeF(width, height));
    // A copy of the shared picture, stretched to exactly the box; none in the packs leaves it empty.
    const QImage man = DomainClass::getBitmapData(MAN);
    if (!man.isNull()) {
        defaultHead_ = man.copy();
        defaultScaleX_ = width / man.width();
        defaultScaleY_ = height / man.height();
    }
    headBitmap_ = emptyCanvas();
}

QImage HeadIcon::emptyCanvas() const {
    QImage canvas(whole(headWidth_), whole(headHeight_), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

// A new id drops the old photo at once, so the default head shows while the request runs. Setting
// the same id again keeps the photo but asks anew; id 0 clears it and asks for nothing.
void HeadIcon::setUserId(int id) {
    if (id != userId_) {
        userId_ = id;
        updateHead(QImage());
    }
    if (id == 0) return;
    HttpUserGetPhotoEvent request;
    request.userId = id;
    events_.dispatchEvent(request);
}

void HeadIcon::updateHead(const QImage& photo) {
    if (destroyed_) return;
    if (photo.isNull() || photo.width() == 0 || photo.height() == 0) {
        headBitmap_ = QImage();
    } else {
        // Filled white first, so a transparent photo shows white and not the default head; the
        // photo is stretched to the box, its aspect ratio not kept.
        QImage canvas(whole(headWidth_), whole(headHeight_), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // A photo of 200 x 100 in a box of 10 x 10 is scaled by 0.05 across and 0.1 down.
        painter.scale(headWidth_ / photo.width(), headHeight_ / photo.height());
        painter.drawImage(0, 0, photo);
        // Painting has to end before the canvas is shared with headBitmap_.
        painter.end();
        headBitmap_ = canvas;
    }
    // The new canvas already has the box's current size, so factors gathered by earlier resizes
    // must not apply to it.
    photoScaleX_ = 1;
    photoScaleY_ = 1;
    update();
}

void HeadIcon::chooseDefault(const QString& name) {
    if (destroyed_) return;
    const QImage picture = DomainClass::getBitmapData(name);
    // An unknown picture name keeps the default head that is already there.
    if (picture.isNull()) return;
    defaultHead_ = picture;
    update();
}

void HeadIcon::updateDefaultSex(int sex) {
    chooseDefault(sex == 0 ? MAN : GIRL);
}

void HeadIcon::setTeachHead() {
    chooseDefault(TEACHER);
}

void HeadIcon::setNoHead() {
    chooseDefault(NO_HEAD);
}

void HeadIcon::updateWH(double width, double height) {
    const double oldWidth = headWidth_;
    const double oldHeight = headHeight_;
    headWidth_ = width;
    headHeight_ = height;
    if (destroyed_) return;
    setImplicitSize(width, height);
    setSize(QSizeF(width, height));
    if (!defaultHead_.isNull()) {
        defaultScaleX_ = width / defaultHead_.width();
        defaultScaleY_ = height / defaultHead_.height();
    }
    // The photo's canvas is scaled, not redrawn.
    if (!headBitmap_.isNull() && oldWidth > 0 && oldHeight > 0) {
        // The factors multiply up over several resizes: from 10 to 20 and on to 30 gives 2 * 1.5 =
        // 3, which is 30 / 10.
        photoScaleX_ *= width / oldWidth;
        photoScaleY_ *= height / oldHeight;
    }
    update();
}

void HeadIcon::destroy() {
    // The item itself lives on; the flag makes updateHead, chooseDefault and paint return early.
    destroyed_ = true;
    defaultHead_ = QImage();
    headBitmap_ = QImage();
    update();
}

void HeadIcon::paint(QPainter* painter) {
    if (destroyed_) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!defaultHead_.isNull()) {
        // Saved and restored around each layer, so the scale of the first does not carry over to
        // the photo.
        painter->save();
        painter->scale(defaultScaleX_, defaultScaleY_);
        painter->drawImage(0, 0, defaultHead_);
        painter->restore();
    }
    if (!headBitmap_.isNull()) {
        painter->save();
        painter->scale(photoScaleX_, photoScaleY_);
        painter->drawImage(0, 0, headBitmap_);
        painter->restore();
    }
}

} // namespace vexa::lib
