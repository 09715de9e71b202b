#pragma once

#include "app/view/chat/IChatOutputView.h"
#include "framework/View.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

class ChatRowView;

// The chat list: rows top to bottom, oldest first, at most MAX_ROWS of them, in a scroller; an
// empty-state picture and text while it has none.
class ChatOutputView : public fw::View, public IChatOutputView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the room screen, drawn by its look")
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged FINAL)
    Q_PROPERTY(bool emptyVisible READ emptyVisible NOTIFY rowsChanged FINAL)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY rowsChanged FINAL)
public:
    explicit ChatOutputView(QQuickItem* parent = nullptr);

    void addChatItem(const lib::ChatVOPtr& chat) override;
    void addSystemItem(const lib::ChatVOPtr& chat) override;
    void addTimeItem(const lib::ChatVOPtr& chat) override;
    void clear() override;
    void intLanguage() override;

    QString emptyText() const { return emptyText_; }
    bool emptyVisible() const { return rows_.isEmpty(); }
    qreal contentHeight() const { return contentHeight_; }
    const QList<ChatRowView*>& rows() const { return rows_; }

    // The look hands the list its scroller's content to hold the rows.
    Q_INVOKABLE void hostRows(QQuickItem* container);

signals:
    void emptyTextChanged();
    void rowsChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void append(ChatRowView* row);
    void layoutRows();

    QQuickItem* chatList_;
    QList<ChatRowView*> rows_;
    QString emptyText_;
    qreal contentHeight_ = 0;
};

} // namespace vexa::app
