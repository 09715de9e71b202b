#include "app/view/MainRoomView.h"
#include "app/view/AlertView.h"
#include "app/view/CountingView.h"
#include "app/view/DocumentContainerView.h"
#include "app/view/MarqueeView.h"
#include "app/view/MenuView.h"
#include "app/view/PaintContentView.h"
#include "app/view/RoomLayout.h"
#include "app/view/VideoView.h"
#include "app/view/chat/ChatInputView.h"
#include "app/view/chat/ChatOutputView.h"

namespace vexa::app {

MainRoomView::MainRoomView(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/MainRoomViewLook.qml"), parent)
    , state_(RoomLayout::VER)
    , menu_(new MenuView(this))
    , alert_(new AlertView)
    , paintContent_(new PaintContentView(this))
    , documentPanel_(new DocumentContainerView(this))
    , videoArea_(new VideoView())
    , chatList_(new ChatOutputView())
    , chatBar_(new ChatInputView()) {
    // Made whole before they enter the scene, with the room, so their mediators listen from the
    // start; the look gives them their places. The program makes the look after its first frame.
    setLookDeferred(true);
    chatList_->setParent(this);
    chatBar_->setParent(this);
    chatList_->setParentItem(this);
    chatBar_->setParentItem(this);
    connect(chatBar_, &QQuickItem::implicitHeightChanged, this, &MainRoomView::chatBarHeightChanged);
    videoArea_->setParent(this);
    videoArea_->setParentItem(this);
    setObjectName(QStringLiteral("mainRoomView"));
    menu_->setObjectName(QStringLiteral("menu"));
    alert_->setObjectName(QStringLiteral("alertView"));
    alert_->setParent(this); // owned here, drawn in the pop-up layer
    alert_->onClose = [this] { closeAlert(); };
    makeMarquee();
}

MainRoomView::~MainRoomView() {
    alert_->onClose = nullptr;
}

QQuickItem* MainRoomView::countingPart() const {
    return counting_;
}
QQuickItem* MainRoomView::marqueePart() const {
    return marquee_;
}
QQuickItem* MainRoomView::menuPart() const {
    return menu_;
}
QQuickItem* MainRoomView::documentPart() const {
    return documentPanel_;
}
QQuickItem* MainRoomView::paintPart() const {
    return paintContent_;
}
QQuickItem* MainRoomView::videoPart() const {
    return videoArea_;
}
QQuickItem* MainRoomView::chatListPart() const {
    return chatList_;
}
QQuickItem* MainRoomView::chatBarPart() const {
    return chatBar_;
}

void MainRoomView::setBackground(const QString& url) {
    if (url == background_) return;
    background_ = url;
    emit backgroundChanged();
}

void MainRoomView::setBackToTeacherLabel(const QString& text) {
    if (text == backToTeacherLabel_) return;
    backToTeacherLabel_ = text;
    emit backToTeacherChanged();
}

void MainRoomView::setLayoutState(const QString& state) {
    if (state == state_) return;
    sliding_ = RoomLayout::slides(state_, state);
    state_ = state;
    emit layoutChanged();
}

QRectF MainRoomView::contentRect() const {
    return RoomLayout::contentRect(state_, size());
}

QRectF MainRoomView::chatRect() const {
    return RoomLayout::chatRect(state_, size());
}

int MainRoomView::moveDuration() const {
    return RoomLayout::moveDuration;
}

int MainRoomView::moveStartDelay() const {
    return RoomLayout::moveStartDelay;
}

void MainRoomView::setContent(bool video, bool document, bool paint) {
    if (video == video_ && document == document_ && paint == paint_) return;
    video_ = video;
    document_ = document;
    paint_ = paint;
    emit contentChanged();
}

void MainRoomView::setBackToTeacherVisible(bool visible) {
    if (visible == backToTeacher_) return;
    backToTeacher_ = visible;
    emit backToTeacherChanged();
}

void MainRoomView::setTopBarShown(bool shown) {
    if (shown == topBarShown_) return;
    topBarShown_ = shown;
    emit contentTopInsetChanged();
}

void MainRoomView::tapBackToTeacher() {
    emit notices.backToTeacherTapped();
}

void MainRoomView::openAlert() {
    fitAlert();
    alert_->open(); // a second request only replaces the content
}

void MainRoomView::closeAlert() {
    alert_->close();
}

// The alert covers the room; in the pop-up layer that is the whole stage.
void MainRoomView::fitAlert() {
    if (!alert_->parentItem()) alert_->setSize(size());
}

void MainRoomView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    View::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        // Without a look (tests of the mediators) the panels cover the room.
        if (!look())
            for (QQuickItem* panel :
                 {static_cast<QQuickItem*>(paintContent_), static_cast<QQuickItem*>(documentPanel_)})
                panel->setSize(newGeometry.size());
        sliding_ = false;
        emit layoutChanged();
        fitAlert();
    }
}

// The countdown view is made on the first countdown and kept for the run; the look places it.
void MainRoomView::initCountIngView() {
    if (countIng_) return;
    if (!counting_) {
        // Given its parent once made, so it sees itself enter the scene and loads its look.
        counting_ = new CountingView;
        counting_->setParent(this);
        counting_->setParentItem(this);
        emit countingItemChanged();
    }
    counting_->putOnScreen();
    countIng_ = true;
    emit countIngChanged();
}

void MainRoomView::closeCountIngView() {
    if (!countIng_) return;
    counting_->closeCountIngView();
    countIng_ = false;
    emit countIngChanged();
}

void MainRoomView::upDataCountIng(int seconds) {
    if (counting_) counting_->upDataCountIng(seconds);
}

// The notice ticker, a child view; the look places it in the strip.
qreal MainRoomView::chatBarHeight() const {
    return chatBar_->implicitHeight() > 0 ? chatBar_->implicitHeight() : 50;
}

void MainRoomView::makeMarquee() {
    marquee_ = new MarqueeView(this);
}

} // namespace vexa::app
