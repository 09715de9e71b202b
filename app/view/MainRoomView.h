#pragma once

#include "app/view/AlertView.h"
#include "app/view/CountingView.h"
#include "app/view/IMainRoomView.h"
#include "app/view/MarqueeView.h"
#include "app/view/MenuView.h"
#include "app/view/TopView.h"
#include "framework/View.h"

#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

class VideoView;
class ChatInputView;
class ChatOutputView;
class DocumentContainerView;
class PaintContentView;

// The main room screen; created first at start-up and kept for the whole process. It lays out the
// content area and the chat panel by its state, shows one of video, document and whiteboard, and
// hosts the shared alert (drawn in the pop-up layer: whoever adds the room screen puts alertView()
// there) and the countdown.
class MainRoomView : public fw::View, public IMainRoomView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its command, drawn by its look")
    Q_PROPERTY(QString background READ background NOTIFY backgroundChanged FINAL)
    Q_PROPERTY(QString layoutState READ layoutState NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool sliding READ sliding NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF contentRect READ contentRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QRectF chatRect READ chatRect NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool videoVisible READ videoVisible NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool documentVisible READ documentVisible NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool paintVisible READ paintVisible NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool backToTeacherVisible READ backToTeacherVisible NOTIFY backToTeacherChanged FINAL)
    Q_PROPERTY(qreal contentTopInset READ contentTopInset NOTIFY contentTopInsetChanged FINAL)
    Q_PROPERTY(QString backToTeacherLabel READ backToTeacherLabel NOTIFY backToTeacherChanged FINAL)
    Q_PROPERTY(bool countIngShown READ countIngShown NOTIFY countIngChanged FINAL)
    Q_PROPERTY(qreal chatBarHeight READ chatBarHeight NOTIFY chatBarHeightChanged FINAL)
    // The parts the look places: made here, each shown in its place of the look.
    Q_PROPERTY(QQuickItem* countingPart READ countingPart NOTIFY countingItemChanged FINAL)
    Q_PROPERTY(QQuickItem* marqueePart READ marqueePart CONSTANT FINAL)
    Q_PROPERTY(QQuickItem* menuPart READ menuPart CONSTANT FINAL)
    Q_PROPERTY(vexa::app::MenuView* menuItem READ menu CONSTANT FINAL)
    Q_PROPERTY(QQuickItem* documentPart READ documentPart CONSTANT FINAL)
    Q_PROPERTY(QQuickItem* paintPart READ paintPart CONSTANT FINAL)
    Q_PROPERTY(QQuickItem* videoPart READ videoPart CONSTANT FINAL)
    Q_PROPERTY(QQuickItem* chatListPart READ chatListPart CONSTANT FINAL)
    Q_PROPERTY(QQuickItem* chatBarPart READ chatBarPart CONSTANT FINAL)
    Q_PROPERTY(int moveDuration READ moveDuration CONSTANT FINAL)
    Q_PROPERTY(int moveStartDelay READ moveStartDelay CONSTANT FINAL)
public:
    explicit MainRoomView(QQuickItem* parent = nullptr);
    ~MainRoomView() override;

    void setBackground(const QString& url) override;
    QString background() const { return background_; }
    void setBackToTeacherLabel(const QString& text) override;
    QString backToTeacherLabel() const { return backToTeacherLabel_; }

    QString layoutState() const override { return state_; }
    void setLayoutState(const QString& state) override;
    bool sliding() const { return sliding_; }
    QRectF contentRect() const;
    QRectF chatRect() const;

    void showVideo() override { setContent(true, false, false); }
    void showFile() override { setContent(false, true, false); }
    void showPaint() override { setContent(false, false, true); }
    bool videoVisible() const { return video_; }
    bool documentVisible() const { return document_; }
    bool paintVisible() const { return paint_; }

    void setBackToTeacherVisible(bool visible) override;
    bool backToTeacherVisible() const { return backToTeacher_; }
    void setTopBarShown(bool shown) override;
    qreal contentTopInset() const { return topBarShown_ ? TopView::BAR_HEIGHT : 0; }
    int documentFileId() const override { return documentFileId_; }
    // Set by the document panel when it shows a document.
    void setDocumentFileId(int id) { documentFileId_ = id; }

    AlertView* alertView() const override { return alert_; }
    void openAlert() override;
    void closeAlert() override;

    void initCountIngView() override;
    void closeCountIngView() override;
    void upDataCountIng(int seconds) override;
    bool countIngShown() const override { return countIng_; }
    // Null until the first countdown.
    CountingView* countingItem() const { return counting_; }
    // The notice ticker, a child view; the look places it in its strip.
    MarqueeView* marquee() const { return marquee_; }

    int moveDuration() const;
    int moveStartDelay() const;

    // The menu bar, a child view; the look places it.
    MenuView* menu() const { return menu_; }

    Q_INVOKABLE void tapBackToTeacher();

    QQuickItem* countingPart() const;
    QQuickItem* marqueePart() const;
    QQuickItem* menuPart() const;
    QQuickItem* documentPart() const;
    QQuickItem* paintPart() const;
    QQuickItem* videoPart() const;
    QQuickItem* chatListPart() const;
    QQuickItem* chatBarPart() const;

    // The document panel and the whiteboard panel; until the look places them they cover the room.
    DocumentContainerView* document() const { return documentPanel_; }
    PaintContentView* paintContent() const { return paintContent_; }

    // The chat list and the chat bar.
    ChatOutputView* chatList() const { return chatList_; }
    ChatInputView* chatBar() const { return chatBar_; }
    // The bar's height follows the bar (its smiley picker makes it taller).
    qreal chatBarHeight() const;

    // The video area.
    VideoView* video() const { return videoArea_; }

signals:
    void backgroundChanged();
    void layoutChanged();
    void contentChanged();
    void backToTeacherChanged();
    void contentTopInsetChanged();
    void countIngChanged();
    void chatBarHeightChanged();
    void countingItemChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setContent(bool video, bool document, bool paint);
    void fitAlert();
    void makeMarquee();

    QString background_;
    QString backToTeacherLabel_;
    QString state_;
    bool sliding_ = false;
    bool video_ = false, document_ = false, paint_ = false;
    bool backToTeacher_ = false;
    bool topBarShown_ = true; // the bar is shown when the class starts
    int documentFileId_ = 0;
    MenuView* menu_;
    AlertView* alert_;
    bool countIng_ = false;
    CountingView* counting_ = nullptr;
    MarqueeView* marquee_ = nullptr;
    PaintContentView* paintContent_;
    DocumentContainerView* documentPanel_;
    VideoView* videoArea_;
    ChatOutputView* chatList_;
    ChatInputView* chatBar_;
};

} // namespace vexa::app
