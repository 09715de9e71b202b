#pragma once

#include "app/view/chat/ChatPictures.h"
#include "lib/chat/SmileyVO.h"

#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTextDocument>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vexa::app {

class SmileyCodeMatcher;

// One smiley in a row's text: its animation's frames come from the shared pictures, decoded the
// first time one is drawn; the frame moves on with the shared clock while the icon is on a screen.
class ChatSmileyIcon : public QQuickPaintedItem {
    Q_OBJECT
public:
    explicit ChatSmileyIcon(QQuickItem* parent = nullptr);
    ~ChatSmileyIcon() override;
    void show(const lib::SmileyVOPtr& smiley, QSizeF size);
    QString iconUrl() const { return iconUrl_; }
    const SmileyFramesPtr& frames() const { return frames_; }
    void paint(QPainter* painter) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void follow();

    QString iconUrl_;
    SmileyFramesPtr frames_;
    bool looked_ = false;
    int frame_ = 0;
    QMetaObject::Connection ticks_;
    int followed_ = 0; // the clock's interval while following one
};

// The text of a chat or system row: received HTML, already reduced to the chat's own markup, laid out
// once at the row's width, with each code of the smiley table drawn as its icon in the flow of the
// text. A row never grows beyond maxHeight: what does not fit is cut off.
class ChatRowText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged FINAL)
    Q_PROPERTY(bool smileys READ smileys WRITE setSmileys NOTIFY htmlChanged FINAL)
    Q_PROPERTY(bool centered READ centered WRITE setCentered NOTIFY htmlChanged FINAL)
    Q_PROPERTY(qreal textWidth READ textWidth WRITE setTextWidth NOTIFY laidOut FINAL)
    Q_PROPERTY(qreal maxHeight READ maxHeight WRITE setMaxHeight NOTIFY laidOut FINAL)
    Q_PROPERTY(qreal textHeight READ textHeight NOTIFY laidOut FINAL)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY laidOut FINAL)
    // The message as text, smileys as their codes: what a screen reader reads.
    Q_PROPERTY(QString plainText READ realText NOTIFY htmlChanged FINAL)
public:
    static constexpr int DEFAULT_PIXEL_SIZE = 24;
    static constexpr int MAX_ICONS = 256;
    static constexpr qreal LETTER_SPACING = 0.8;

    explicit ChatRowText(QQuickItem* parent = nullptr);
    ~ChatRowText() override;

    QString html() const { return html_; }
    void setHtml(const QString& html);
    bool smileys() const { return smileys_; }
    void setSmileys(bool on);
    bool centered() const { return centered_; }
    void setCentered(bool on);
    qreal textWidth() const { return textWidth_; }
    void setTextWidth(qreal width);
    qreal maxHeight() const { return maxHeight_; }
    void setMaxHeight(qreal height);
    // The laid-out height, at most maxHeight.
    qreal textHeight() const { return std::min(height_, maxHeight_); }
    // The widest line, at most textWidth.
    qreal contentWidth() const { return contentWidth_; }

    // The text as the participant reads it, each icon as its code.
    QString realText() const;
    int iconCount() const { return int(codes_.size()); }
    QList<ChatSmileyIcon*> icons() const;
    const QTextDocument* document() const { return &document_; }

    // How many times any row laid its text out (for the list's benchmark and tests).
    static int layoutCount();

    void paint(QPainter* painter) override;

signals:
    void htmlChanged();
    void laidOut();

private:
    void rebuild();
    void layout();
    void placeIcons();
    QRectF charBox(int index, qreal* ascent) const;

    QTextDocument document_;
    QString html_;
    bool smileys_ = true;
    bool centered_ = false;
    qreal textWidth_ = 100;
    qreal maxHeight_ = 100000;
    qreal height_ = 0;
    qreal contentWidth_ = 0;
    QList<QPair<int, QString>> codes_; // placeholder position and its code, in text order
    QList<QPair<int, lib::SmileyVOPtr>> placed_;
    QList<QPointer<ChatSmileyIcon>> icons_;
    bool dirty_ = false;
};

} // namespace vexa::app
