#pragma once

#include "app/view/chat/ChatListModel.h"
#include "app/view/chat/IChatOutputView.h"
#include "framework/View.h"

#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The chat list: rows top to bottom, oldest first, at most MAX_ROWS of them, as a list model that
// its look shows in a ListView; an empty-state picture and text while it has none.
class ChatOutputView : public fw::View, public IChatOutputView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the room screen, drawn by its look")
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged FINAL)
    Q_PROPERTY(bool emptyVisible READ emptyVisible NOTIFY emptyVisibleChanged FINAL)
    Q_PROPERTY(vexa::app::ChatListModel* rows READ rows CONSTANT FINAL)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)
public:
    explicit ChatOutputView(QQuickItem* parent = nullptr);

    void addChatItem(const lib::ChatVOPtr& chat) override;
    void addSystemItem(const lib::ChatVOPtr& chat) override;
    void addTimeItem(const lib::ChatVOPtr& chat) override;
    void showRows(const Rows& rows) override;
    void clear() override;
    void intLanguage() override;
    void updateHead(int userId, const QImage& photo) override;

    QString emptyText() const { return emptyText_; }
    bool emptyVisible() const { return model_.count() == 0; }
    ChatListModel* rows() { return &model_; }
    const ChatListModel& model() const { return model_; }
    // Counts the changes of the rows, so the look can follow the newest one.
    int revision() const { return revision_; }

    // The look's tap on the list, at a point of the scene: the screen's, as the list takes no taps.
    Q_INVOKABLE void tapped(QPointF scenePoint);

signals:
    void emptyTextChanged();
    void emptyVisibleChanged();
    void revisionChanged();

private:
    ChatListModel model_;
    QString emptyText_;
    int revision_ = 0;
};

} // namespace vexa::app
