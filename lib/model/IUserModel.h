#pragma once

#include "lib/model/vo/UserVO.h"
#include "lib/user/IUser.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace vexa::lib {

// The registry of participants: users by id, per room and role lists of ids kept in join-time order,
// the own participant, the main teacher and the hands-up clocks. A roles argument of nullopt means
// every role; lists of roles are taken in the order given.
class IUserModel {
public:
    using Roles = std::optional<QList<int>>;

    virtual ~IUserModel() = default;

    // Forgets users, room lists and hands-up clocks; userself and instructor stay.
    virtual void removeAll() = 0;
    // A new, unregistered participant of the role's kind; null for an unknown role.
    virtual IUserPtr createUser(int role) = 0;
    virtual IUserPtr addUser(IUserPtr user) = 0;
    virtual void addUsers(const QList<UserVOPtr>& records) = 0;
    virtual IUserPtr removeUser(int userId) = 0;
    virtual void addRoomUId(int roomId, int userId, int role) = 0;
    virtual void removeRoomUId(int roomId, int userId, int role) = 0;
    virtual QList<IUserPtr> getRoomUsers(int roomId) = 0;
    virtual QMap<int, QList<UserVOPtr>> getRoomUserVosSortName(int roomId) = 0;
    virtual QList<UserVOPtr> getRoomUserVOs(int roomId, Roles roles = std::nullopt, bool keepTeacher = false,
                                            bool selfFirst = false) = 0;
    virtual void resetUIds(int roomId) = 0;
    // A new list the caller may change.
    virtual QList<int> getUIdsByRoomId(int roomId, Roles roles = std::nullopt) = 0;
    virtual QList<IUserPtr> getRoomUserByRoles(int roomId, const QList<int>& roles,
                                               bool excludeSelf = true) = 0;
    virtual IUserPtr getUser(int userId) = 0;
    virtual void updateUserVO(int userId, const UserVO& record) = 0;
    // The registered participant's host marks (the rooms he hosts); nothing for an unknown id.
    virtual void setHostIds(int userId, const QList<int>& hostIds) = 0;
    // The registered participant's camera flag alone, with no notice; nothing for an unknown id.
    virtual void setVideoOn(int userId, bool on) = 0;
    virtual QList<IUserPtr> getMeetingUsers(const QString& meetingId = {}) = 0;
    virtual int getMeetingUserNum() = 0;
    virtual IUserPtr getRoomLeader(int roomId) = 0;
    virtual QList<IUserPtr> getRoomStudentsByJoinTime(int roomId) = 0;
    virtual QList<IUserPtr> getRoomVideoUsers(int roomId) = 0;
    virtual int updateRoomVideoUserNum(int roomId) = 0;

    virtual IUserPtr userself() const = 0;
    virtual void setUserself(IUserPtr user) = 0;
    virtual IUserPtr instructor() const = 0;
    virtual void setInstructor(IUserPtr user) = 0;

    virtual void startHandsUp(int roomId, int userId) = 0;
    virtual void stopHandsUp(int roomId, int userId) = 0;
    virtual QList<UserVOPtr> getHandsupUserVos(int roomId) = 0;
    virtual QList<UserVOPtr> getCanRollCallUsers(int roomId) = 0;
    virtual QList<IUserPtr> getUsersBySortOn(int roomId, const QList<int>& roleOrder) = 0;
};

} // namespace vexa::lib
