/*
 * Keeps the screens' view state in memory, with a default for every field so that it can be read
 * before anything has been set. The inline setters only store: they raise no event, so a screen
 * that depends on such a value has to read it again. setFileScale and updateCabinetViewStatus are
 * the two that dispatch, and they do so only when the actor has a context.
 */
#pragma once

#include "app/model/IUIModel.h"
#include "framework/Injector.h"

#include <QHash>
#include <limits>

namespace vexa::app {

// fw::Actor supplies hasContext and dispatch; IUIModel is the face shown to callers that need only
// the state.
class UIModel final : public fw::Actor, public IUIModel {
public:
    bool showTeacherCamera() const override { return showTeacherCamera_; }
    void setShowTeacherCamera(bool value) override { showTeacherCamera_ = value; }
    int getChatType(int toolIndex) const override;
    int leftListSortType() const override { return leftListSortType_; }
    void setLeftListSortType(int value) override { leftListSortType_ = value; }
    bool leftNameOrNick() const override { return leftNameOrNick_; }
    void setLeftNameOrNick(bool value) override { leftNameOrNick_ = value; }
    bool videoUserListOpened() const override { return videoUserListOpened_; }
    void setVideoUserListOpened(bool value) override { videoUserListOpened_ = value; }
    bool userlistOpened() const override { return userlistOpened_; }
    void setUserlistOpened(bool value) override { userlistOpened_ = value; }
    QString fileScaleStatus() const override { return fileScaleStatus_; }
    void setFileScaleStatus(const QString& value) override { fileScaleStatus_ = value; }
    double fileWidth() const override { return fileWidth_; }
    void setFileWidth(double value) override { fileWidth_ = value; }
    double fileHeight() const override { return fileHeight_; }
    void setFileHeight(double value) override { fileHeight_ = value; }
    double fileViewWidth() const override { return fileViewWidth_; }
    void setFileViewWidth(double value) override { fileViewWidth_ = value; }
    double fileViewHeight() const override { return fileViewHeight_; }
    void setFileViewHeight(double value) override { fileViewHeight_ = value; }
    double contentWidth() const override { return contentWidth_; }
    void setContentWidth(double value) override { contentWidth_ = value; }
    double contentHeight() const override { return contentHeight_; }
    void setContentHeight(double value) override { contentHeight_ = value; }
    bool screenIsRotation() const override { return screenIsRotation_; }
    void setScreenIsRotation(bool value) override { screenIsRotation_ = value; }
    void setFileScale(int fileId, double scale) override;
    double getFileScale(int fileId) const override;
    void updateCabinetViewStatus(double value) override;
    // Flips the flag without an event; two calls in a row restore the earlier state.
    void hideOrShowChildren() override { hideOrShow_ = !hideOrShow_; }
    bool hideOrShow() const override { return hideOrShow_; }

    // Not part of IUIModel, so this pair is reachable only through the concrete class.
    int leftListBtnStatus() const { return leftListBtnStatus_; }
    void setLeftListBtnStatus(int value) { leftListBtnStatus_ = value; }

private:
    // Marks a size or scale that was never set, which keeps it apart from a real 0. Test for it
    // with std::isnan: not-a-number compares unequal even to itself.
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    bool showTeacherCamera_ = false;
    int leftListSortType_ = 0;
    bool leftNameOrNick_ = false;
    bool videoUserListOpened_ = false;
    bool userlistOpened_ = false;
    QString fileScaleStatus_;
    double fileWidth_ = unset;
    double fileHeight_ = unset;
    double fileViewWidth_ = unset;
    double fileViewHeight_ = unset;
    double contentWidth_ = unset;
    double contentHeight_ = unset;
    bool screenIsRotation_ = false;
    bool hideOrShow_ = false;
    int leftListBtnStatus_ = 0;
    // Keyed by file id. A second scale for the same id overwrites the first, and nothing in this
    // class removes entries.
    QHash<int, double> fileScales_;
};

} // namespace vexa::app
