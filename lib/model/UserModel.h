#pragma once

#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/model/IUserModel.h"
#include "platform/ITimerService.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <map>
#include <unordered_map>

namespace vexa::lib {

// The one registry of the meeting's participants. It relays what its participants raise onto the
// bus, keeps the ids of every room per role in join-time order, and runs one 60-second clock per
// raised hand on the timer service.
class UserModel final : public fw::Actor, public IUserModel {
public:
    void resolve() override;
    static constexpr int handsUpTime = 60;
    static constexpr int handsUpTickMs = 1000;

    ~UserModel() override;

    void removeAll() override;
    IUserPtr createUser(int role) override;
    IUserPtr addUser(IUserPtr user) override;
    void addUsers(const QList<UserVOPtr>& records) override;
    IUserPtr removeUser(int userId) override;
    void addRoomUId(int roomId, int userId, int role) override;
    void removeRoomUId(int roomId, int userId, int role) override;
    QList<IUserPtr> getRoomUsers(int roomId) override;
    QMap<int, QList<UserVOPtr>> getRoomUserVosSortName(int roomId) override;
    QList<UserVOPtr> getRoomUserVOs(int roomId, Roles roles = std::nullopt, bool keepTeacher = false,
                                    bool selfFirst = false) override;
    void resetUIds(int roomId) override;
    QList<int> getUIdsByRoomId(int roomId, Roles roles = std::nullopt) override;
    QList<IUserPtr> getRoomUserByRoles(int roomId, const QList<int>& roles, bool excludeSelf = true) override;
    IUserPtr getUser(int userId) override;
    void updateUserVO(int userId, const UserVO& record) override;
    void setHostIds(int userId, const QList<int>& hostIds) override;
    void setVideoOn(int userId, bool on) override;
    QList<IUserPtr> getMeetingUsers(const QString& meetingId = {}) override;
    int getMeetingUserNum() override;
    IUserPtr getRoomLeader(int roomId) override;
    QList<IUserPtr> getRoomStudentsByJoinTime(int roomId) override;
    QList<IUserPtr> getRoomVideoUsers(int roomId) override;
    int updateRoomVideoUserNum(int roomId) override;

    IUserPtr userself() const override { return _userself; }
    void setUserself(IUserPtr user) override { _userself = std::move(user); }
    IUserPtr instructor() const override { return _instructor; }
    void setInstructor(IUserPtr user) override { _instructor = std::move(user); }

    void startHandsUp(int roomId, int userId) override;
    void stopHandsUp(int roomId, int userId) override;
    QList<UserVOPtr> getHandsupUserVos(int roomId) override;
    QList<UserVOPtr> getCanRollCallUsers(int roomId) override;
    QList<IUserPtr> getUsersBySortOn(int roomId, const QList<int>& roleOrder) override;

    // The clock key of a raised hand: room id, "_", user id.
    static QString handsUpKey(int roomId, int userId);

private:
    struct Clock {
        int timerId = 0;
        quint64 serial = 0;
        int ticks = 0;
        int roomId = 0;
        int userId = 0;
    };
    // One role's ids in join-time order, kept in a tree with the time each was filed at and its
    // participant (none while it has none), so filing, moving or dropping an id costs O(log n) and a
    // listing needs no lookup per id. Ties of time keep their order as a stable re-sort would: an
    // id put after its ties takes the next higher sequence number, one put before them the next lower.
    struct RoleList {
        struct Place {
            double time;
            qint64 seq;
            bool operator<(const Place& o) const { return time < o.time || (time == o.time && seq < o.seq); }
        };
        struct Filed {
            int userId;
            IUser* user;
        };
        std::map<Place, Filed> order;
        QHash<int, Place> placeOf;
        qint64 lowSeq = 0;
        qint64 highSeq = 0;

        bool contains(int userId) const { return placeOf.contains(userId); }
        qsizetype size() const { return qsizetype(order.size()); }
        void insert(int userId, double time, IUser* user);
        void remove(int userId);
        // Moves a filed id to where its new time puts it, as a stable re-sort of the list would.
        void refile(int userId, double time, IUser* user);
        QList<int> ids() const;
    };
    using RoleLists = QHash<int, RoleList>;

    // The stored records under that id: the registered participant's and the own one's.
    QList<UserVOPtr> recordsOf(int userId) const;
    void attachRelay(const IUserPtr& user);
    void detachRelay(IUser* user);
    RoleLists& roomEntry(int roomId);
    double sortTime(int userId) const;
    IUser* participant(int userId) const;
    void refile(int userId);
    static qint64 filingKey(int roomId, int role) { return (qint64(roomId) << 32) | quint32(role); }
    bool isSelf(int userId) const;
    bool selfIsIn(int roomId) const;
    void onClockTick(const QString& key, quint64 serial);
    void dropClock(const QString& key);
    void raiseHandsUp(const QString& type, int roomId, const UserVOPtr& vo, bool self,
                      const QList<UserVOPtr>& handsup);
    void raiseHandsUpNum(int roomId, int count);
    platform::ITimerService& timers();

    QHash<int, IUserPtr> _userMap;
    // Registration order: a replaced participant keeps its predecessor's place.
    std::map<quint64, IUserPtr> _userArr;
    QHash<int, quint64> arrPlace_;
    quint64 nextArrPlace_ = 1;
    // Where each id is filed (room and role), so a removal or a new join time touches only those lists.
    // Nearly every id is filed once: the keys live inline, with no table of their own per id.
    using Filings = QVarLengthArray<qint64, 2>;
    QHash<int, Filings> filings_;
    QHash<int, RoleLists> _roomUserDic;
    QHash<QString, Clock> _timerDic;
    IUserPtr _userself;
    IUserPtr _instructor;
    std::unordered_map<IUser*, fw::ListenerId> relays_;
    quint64 nextClockSerial_ = 1;
    std::shared_ptr<platform::ITimerService> timers_;
};

} // namespace vexa::lib
