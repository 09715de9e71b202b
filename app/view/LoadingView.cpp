/*
 * Holds the strings the start screen's look binds to. Setters store them and emit the change
 * signals that make QML read again; a click in the look leaves through notices.
 */
#include "app/view/LoadingView.h"

namespace vexa::app {

LoadingView::LoadingView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/LoadingViewLook.qml"), parent) {}

void LoadingView::setUpdateUrl(const QString& url) {
    if (url == updateUrl_) return;
    updateUrl_ = url;
    emit updateUrlChanged();
}

void LoadingView::setTexts(const QString& connecting, const QString& update) {
    connectingText_ = connecting;
    updateText_ = update;
    emit textsChanged();
}

void LoadingView::clear() {
    setUpdateUrl({});
}

void LoadingView::updateClicked() {
    emit notices.updateClicked();
}

} // namespace vexa::app
