/*
 * Declares the view state as an abstract interface, so callers can use it without depending on the
 * class that stores it. Much of it is plain getter and setter pairs, while the calls for document
 * scale, cabinet status and child visibility work differently. Each size is kept as a separate
 * width and height, so changing one takes two calls.
 */
#pragma once

#include <QString>

namespace vexa::app {

// View state shared by the mobile screens' commands and mediators.
class IUIModel {
public:
    virtual ~IUIModel() = default;
    virtual bool showTeacherCamera() const = 0;
    virtual void setShowTeacherCamera(bool value) = 0;
    virtual int getChatType(int toolIndex) const = 0;
    virtual int leftListSortType() const = 0;
    virtual void setLeftListSortType(int value) = 0;
    virtual bool leftNameOrNick() const = 0;
    virtual void setLeftNameOrNick(bool value) = 0;
    virtual bool videoUserListOpened() const = 0;
    virtual void setVideoUserListOpened(bool value) = 0;
    virtual bool userlistOpened() const = 0;
    virtual void setUserlistOpened(bool value) = 0;
    virtual QString fileScaleStatus() const = 0;
    virtual void setFileScaleStatus(const QString& value) = 0;
    virtual double fileWidth() const = 0;
    virtual void setFileWidth(double value) = 0;
    virtual double fileHeight() const = 0;
    virtual void setFileHeight(double value) = 0;
    virtual double fileViewWidth() const = 0;
    virtual void setFileViewWidth(double value) = 0;
    virtual double fileViewHeight() const = 0;
    virtual void setFileViewHeight(double value) = 0;
    virtual double contentWidth() const = 0;
    virtual void setContentWidth(double value) = 0;
    virtual double contentHeight() const = 0;
    virtual void setContentHeight(double value) = 0;
    virtual bool screenIsRotation() const = 0;
    virtual void setScreenIsRotation(bool value) = 0;
    virtual void setFileScale(int fileId, double scale) = 0;
    // Not-a-number for a document never scaled.
    virtual double getFileScale(int fileId) const = 0;
    // The one update here without a getter: whoever needs the value must take it when it is
    // announced.
    virtual void updateCabinetViewStatus(double value) = 0;
    // Takes no target state, so read hideOrShow first when a particular state is wanted.
    virtual void hideOrShowChildren() = 0;
    virtual bool hideOrShow() const = 0;
};

} // namespace vexa::app
