/*
 * Turns a page number into a bundled picture's address, resolves it to a local file and tells the
 * look when the resulting URL differs.
 */
#include "app/view/PaintBackgroundView.h"
#include "platform/loader/AssetLocator.h"

namespace vexa::app {

PaintBackgroundView::PaintBackgroundView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/PaintBackgroundViewLook.qml"), parent) {}

void PaintBackgroundView::setPaintBg(int page) {
    // Pages count from 0 and files from 1: page 0 gives draft5001.png.
    address_ = QStringLiteral("/assets/paint/draft500") + QString::number(page + 1) + QStringLiteral(".png");
    const auto resolved = platform::AssetLocator::resolve(address_);
    // An address that does not resolve to a local file gives an empty URL, which removes the
    // previous picture.
    const QUrl url = resolved.kind == platform::AssetLocator::Kind::Local
                         ? QUrl::fromLocalFile(resolved.localPath)
                         : QUrl();
    if (url == source_) return;
    source_ = url;
    emit sourceChanged();
}

} // namespace vexa::app
