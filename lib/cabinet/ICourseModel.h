/*
 * An interface of pure virtual calls for storing and finding catalogue labels and their items.
 * Label lists and organisation pages are filed under an int key, while single labels and items are
 * looked up by their text id. Labels, items and pages travel as shared pointers, so a change made
 * through one holder is seen by the others.
 */
#pragma once

#include "lib/cabinet/CourseLabelVO.h"
#include "lib/cabinet/ZamicOrgVO.h"

#include <QDomDocument>
#include <QList>
#include <memory>

namespace vexa::lib {

// The course catalogue store; this client binds no implementation.
class ICourseModel {
public:
    using Labels = QList<std::shared_ptr<CourseLabelVO>>;
    using Items = QList<std::shared_ptr<CourseItemVO>>;

    virtual ~ICourseModel() = default;
    virtual void setLabels(int key, const Labels& labels) = 0;
    // Takes no key, unlike getLabels(): the current list is set apart through setCurrentLabels().
    virtual Labels currentLabels() const = 0;
    virtual void setCurrentLabels(const Labels& labels) = 0;
    virtual Items getCourseItemsById(const QString& labelId) = 0;
    virtual std::shared_ptr<CourseLabelVO> getLabelById(const QString& id) = 0;
    virtual Labels getLabels(int key) = 0;
    virtual void initConfig(const QDomDocument& config, int key) = 0;
    virtual void addLabel(const std::shared_ptr<CourseLabelVO>& label) = 0;
    virtual void addCourseItem(const QString& labelId, const std::shared_ptr<CourseItemVO>& item) = 0;
    virtual std::shared_ptr<CourseItemVO> getCourseItem(const QString& id) = 0;
    virtual void selectCourseItem(const QString& id, bool selected) = 0;
    virtual void setCourseOrgVO(int key, const std::shared_ptr<ZamicOrgVO>& org) = 0;
    virtual std::shared_ptr<ZamicOrgVO> getCourseOrgVO(int key) = 0;
    // An override has to repeat this spelling exactly.
    virtual void setCousreItemVos(const QString& labelId, const Items& items) = 0;
};

} // namespace vexa::lib
