#pragma once

#include "framework/ViewFace.h"
#include "lib/model/vo/ChatVO.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>

namespace vexa::app {

class ChatOutputViewSignals : public QObject {
    Q_OBJECT
signals:
    // A tap on the list that did not move, at this scene point: a tap on the screen (the list takes
    // no taps itself).
    void listTapped(QPointF scenePoint);
};

// What the chat list's mediator may do to the list.
class IChatOutputView : public virtual fw::ViewFace {
public:
    ChatOutputViewSignals notices;

    static constexpr int MAX_ROWS = 20;
    enum class RowKind { Chat, System, Time };
    using Rows = QList<std::pair<RowKind, lib::ChatVOPtr>>;

    virtual void addChatItem(const lib::ChatVOPtr& chat) = 0;
    virtual void addSystemItem(const lib::ChatVOPtr& chat) = 0;
    virtual void addTimeItem(const lib::ChatVOPtr& chat) = 0;
    // Shows exactly the newest MAX_ROWS of these rows, in one go.
    virtual void showRows(const Rows& rows) = 0;
    virtual void clear() = 0;
    virtual void intLanguage() = 0;
    // The sender's photo for each of that sender's chat rows; a null picture keeps the old one.
    virtual void updateHead(int userId, const QImage& photo) = 0;
};

} // namespace vexa::app
