#pragma once

#include "app/view/ITopView.h"
#include "framework/View.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QParallelAnimationGroup;

namespace vexa::app {

// The top bar, 68 px across the top: the phase icon or, in group discussion, the room drop-down,
// the title and the quit button. Created second at start-up and kept for the whole process.
class TopView : public fw::View, public ITopView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its command, drawn by its look")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
    // "", "start", "notbeginning" or "end": which phase picture shows (none before the first phase).
    Q_PROPERTY(QString statusIcon READ statusIcon NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool groupShown READ groupShown NOTIFY statusChanged FINAL)
    Q_PROPERTY(QStringList groupLabels READ groupLabels NOTIFY groupsChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool groupEnabled READ groupEnabled NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool groupOpen READ groupOpen NOTIFY groupsChanged FINAL)
public:
    static constexpr int BAR_HEIGHT = 68;
    static constexpr int SLIDE_MS = 500;

    explicit TopView(QQuickItem* parent = nullptr);
    ~TopView() override;

    int roomId() const override { return roomId_; }
    void setRoomId(int roomId) override;
    void setTitle(const QString& text) override;
    void showStartStatus() override { setIcon(QStringLiteral("start")); }
    void showNobeginStatus() override { setIcon(QStringLiteral("notbeginning")); }
    void showEndStatus() override { setIcon(QStringLiteral("end")); }
    void exitGroup() override;
    void showGroupCombox() override;
    void updateGroupList(const QList<int>& roomIds, const QStringList& labels) override;
    void selectOneGroup(int roomId) override;
    void enabledGroupCombox(bool enabled) override;
    bool isShowing() const override { return opacity() > 0; }
    void slide(bool show) override;

    QString title() const { return title_; }
    QString statusIcon() const { return icon_; }
    bool groupShown() const { return group_; }
    QStringList groupLabels() const { return labels_; }
    int selectedIndex() const { return selected_; }
    bool groupEnabled() const { return enabled_; }
    bool groupOpen() const { return open_; }
    QList<int> groupRoomIds() const { return roomIds_; }

    Q_INVOKABLE void tapQuit();
    Q_INVOKABLE void toggleGroupList();
    // A row of the open list was pressed: the participant chose that room.
    Q_INVOKABLE void chooseGroup(int index);

signals:
    void titleChanged();
    void statusChanged();
    void groupsChanged();

private:
    void setIcon(const QString& icon);

    int roomId_ = 0;
    QString title_;
    QString icon_;
    bool group_ = false;
    QList<int> roomIds_;
    QStringList labels_;
    int selected_ = -1;
    bool enabled_ = true;
    bool open_ = false;
    QPointer<QParallelAnimationGroup> tween_;
};

} // namespace vexa::app
