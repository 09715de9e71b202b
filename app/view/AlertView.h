#pragma once

#include "framework/View.h"
#include "lib/model/vo/AlertVO.h"

#include <QtQml/qqmlregistration.h>
#include <functional>

namespace vexa::app {

// The one shared modal alert: a title, a message and one button across the row or two side by side.
// Slot 2 shows the first listed button, slot 1 the second; a tap runs that button's action and closes
// the alert. It lies in the pop-up layer above every screen and shows while `shown`.
class AlertView : public fw::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the room screen, drawn by its look")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY dataChanged FINAL)
    Q_PROPERTY(QString depict READ depict NOTIFY dataChanged FINAL)
    Q_PROPERTY(QString btn1 READ btn1 NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(QString btn2 READ btn2 NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(double btnGroup1Share READ btnGroup1Share NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(double btnGroup2Share READ btnGroup2Share NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(bool dividerVisible READ dividerVisible NOTIFY buttonsChanged FINAL)
public:
    explicit AlertView(QQuickItem* parent = nullptr);

    void setData(const lib::AlertVOPtr& vo);
    void open();
    // Hides it and lets the raiser's record go.
    void close();
    bool shown() const { return shown_; }
    // Slot 1 or 2, as the look lays them out.
    Q_INVOKABLE void tapSlot(int slot);
    // Escape on an open alert: runs its cancel button as a tap would; an alert without one stays.
    Q_INVOKABLE void cancel();

    QString title() const { return vo_ ? vo_->title : QString(); }
    QString depict() const { return vo_ ? vo_->depictStr : QString(); }
    QString btn1() const { return btn1_; }
    QString btn2() const { return btn2_; }
    double btnGroup1Share() const { return share1_; }
    double btnGroup2Share() const { return share2_; }
    bool dividerVisible() const { return divider_; }
    bool buttonsApplied() const { return applied_; }
    const lib::AlertVOPtr& data() const { return vo_; }

    // Set by the host: takes the alert off the screen.
    std::function<void()> onClose;

signals:
    void shownChanged();
    void dataChanged();
    void buttonsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void applyButtons();

    lib::AlertVOPtr vo_;
    bool shown_ = false;
    QString btn1_, btn2_;
    double share1_ = 0, share2_ = 1;
    bool divider_ = false;
    bool created_ = false;
    bool applied_ = true;
    quint64 generation_ = 0;
};

} // namespace vexa::app
