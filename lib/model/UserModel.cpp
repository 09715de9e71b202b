/*
 * Keeps the participants of a session, files them by room and role in join order, and runs the
 * clocks of raised hands. Records enter through addUsers, which updates a known id or creates a
 * participant and hands it to addUser. An id is spread over several tables: the participant, its
 * arrival place, the role lists and, in filings_, the keys of the lists that hold it; they have to
 * change together. Events sent by a participant are relayed through this model, which also
 * dispatches its own.
 */
#include "lib/model/UserModel.h"

#include "lib/constants/RoomConstants.h"
#include "lib/constants/UserConstants.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/UserEvent.h"
#include "lib/events/UserModelEvent.h"
#include "lib/events/UserModelHandsUpEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/user/TeachSupport.h"
#include "lib/user/Teacher.h"
#include "lib/user/Trial.h"
#include "lib/user/User.h"
#include "lib/utils/ChineseToPingYin.h"
#include "lib/utils/Logger.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa::lib {

namespace {
const QString kUserChannel = QStringLiteral("user");
} // namespace

UserModel::~UserModel() {
    // The relay handlers capture this model, and participants are shared and may outlive it, so
    // the handlers have to come off here.
    for (const auto& [place, user] : _userArr)
        detachRelay(user.get());
    // Null when resolve() has not run; no clock can have been started then.
    if (timers_)
        for (const Clock& clock : std::as_const(_timerDic))
            timers_->clear(clock.timerId);
}

// The separator keeps pairs apart: room 1 with user 23 gives "1_23", room 12 with user 3 gives
// "12_3".
QString UserModel::handsUpKey(int roomId, int userId) {
    return QString::number(roomId) + QLatin1Char('_') + QString::number(userId);
}

// --- membership ---------------------------------------------------------------------------------

void UserModel::removeAll() {
    for (const auto& [place, user] : _userArr)
        detachRelay(user.get());
    // Clocks of the old session are forgotten; stopping them keeps them from firing into nothing.
    for (const Clock& clock : std::as_const(_timerDic))
        timers().clear(clock.timerId);
    // Emptied only after the relays are off, since detaching needs the participants alive. The
    // clock serial is not set back, so a late tick of an old clock cannot match a new clock under
    // the same key.
    _roomUserDic.clear();
    _timerDic.clear();
    _userMap.clear();
    _userArr.clear();
    arrPlace_.clear();
    filings_.clear();
    relays_.clear();
}

IUserPtr UserModel::createUser(int role) {
    switch (role) {
    case UserRoleType::TEACHER:
        return std::make_shared<Teacher>();
    case UserRoleType::MEMBER:
    case UserRoleType::AUDITOR:
    case UserRoleType::VIP_GUEST:
    case UserRoleType::TRIAL_MEMBER:
        return std::make_shared<User>();
    case UserRoleType::TRIAL:
    case UserRoleType::TRIAL_ALL:
    case UserRoleType::EMBED_GUEST:
        return std::make_shared<Trial>();
    case UserRoleType::TECH_SUPPORT:
        return std::make_shared<TeachSupport>();
    default:
        return nullptr;
    }
}

IUserPtr UserModel::addUser(IUserPtr user) {
    if (!user) return nullptr;
    const UserVOPtr vo = user->uservo();
    // Without a record there is no role to file under; the participant is handed back
    // unregistered.
    if (!vo) {
        Logger::error(kUserChannel, QStringLiteral("userModel addUser without a record, id=") +
                                        QString::number(user->userId()));
        return user;
    }
    const int userId = user->userId();

    attachRelay(user);
    // Must precede addRoomUId, which looks the participant up here for its join time and pointer.
    // Filed the other way round, the id would sort last with no participant behind it.
    _userMap.insert(userId, user);
    addRoomUId(user->roomId(), userId, vo->role);

    vo->firstName = ChineseToPingYin::getChineseFirstPY(vo->nickName.isEmpty() ? vo->userName : vo->nickName);

    // The own participant may have been set earlier as another object with this id; from here on
    // both names mean the registered one.
    if (_userself && _userself->userId() == userId) _userself = user;
    if (vo->mainTeacher == UserConstants::MAIN_TEACHER) _instructor = user;

    auto place = arrPlace_.constFind(userId);
    if (place == arrPlace_.constEnd()) {
        arrPlace_.insert(userId, nextArrPlace_);
        _userArr.emplace(nextArrPlace_++, user);
    } else if (IUserPtr& same = _userArr.at(*place); same.get() != user.get()) {
        // A participant registered anew keeps its arrival place. The replaced object loses its
        // relay, or what it still sends would go on being dispatched from here.
        detachRelay(same.get());
        same = user;
    }
    // Lists that filed this id before it had a participant now learn its join time.
    refile(userId);

    HttpUserGetPhotoEvent photo(HttpUserGetPhotoEvent::GET_PHOTO);
    photo.userId = userId;
    dispatch(photo);
    return user;
}

void UserModel::addUsers(const QList<UserVOPtr>& records) {
    Logger::log(QStringLiteral("add user length:") + QString::number(records.size()));
    // A class of thousands arrives in one list: grow the tables once, not by rehashing as they fill.
    const qsizetype expected = _userMap.size() + records.size();
    _userMap.reserve(expected);
    arrPlace_.reserve(expected);
    filings_.reserve(expected);
    relays_.reserve(size_t(expected));
    for (const UserVOPtr& record : records) {
        if (!record) continue;
        Logger::log(QStringLiteral("add user:") + QString::number(record->userId));
        // A known id keeps its participant object and only takes over the new record. This also
        // covers an id that occurs twice in one list: the second record updates the first.
        if (_userMap.contains(record->userId)) {
            updateUserVO(record->userId, *record);
            continue;
        }
        IUserPtr user = createUser(record->role);
        if (!user) {
            // A role this client does not know has no kind and no list; such a record is dropped.
            Logger::error(kUserChannel, QStringLiteral("userModel addUsers unknown role ") +
                                            QString::number(record->role) + QStringLiteral(" for user ") +
                                            QString::number(record->userId));
            continue;
        }
        user->setUservo(record);
        addUser(user);
    }
}

IUserPtr UserModel::removeUser(int userId) {
    IUserPtr user = _userMap.value(userId);
    if (user) {
        detachRelay(user.get());
        if (auto place = arrPlace_.find(userId); place != arrPlace_.end()) {
            _userArr.erase(*place);
            arrPlace_.erase(place);
        }
        // Every room, not only the current one: an id left in a room it already left would have no
        // participant behind it.
        for (qint64 key : filings_.take(userId)) {
            auto room = _roomUserDic.find(int(key >> 32));
            if (room == _roomUserDic.end()) continue;
            if (auto list = room->find(int(quint32(key))); list != room->end()) list->remove(userId);
        }
    }

    // Goes out for an unknown id too. It is sent between the two removals: the count is already
    // without this participant, while getUser still finds it for listeners that need its data. The
    // local pointer keeps it alive for the caller afterwards.
    UserModelEvent removed(UserModelEvent::BE_REMOVED);
    removed.userId = userId;
    removed.meetingUserNums = int(_userArr.size());
    dispatch(removed);

    _userMap.remove(userId);
    return user;
}

UserModel::RoleLists& UserModel::roomEntry(int roomId) {
    auto it = _roomUserDic.find(roomId);
    // A new room gets an empty list for each known role at once, so a role not found in a room
    // later means an unknown role, not an empty one.
    if (it == _roomUserDic.end()) {
        RoleLists lists;
        for (int role : UserConstants::ALL_ROLES)
            lists.insert(role, {});
        it = _roomUserDic.insert(roomId, lists);
    }
    return it.value();
}

// An id without a participant (filed by a caller before registering) sorts after every known time;
// so does a time that is not a number, which would break the order.
double UserModel::sortTime(int userId) const {
    const IUserPtr user = _userMap.value(userId);
    const UserVOPtr vo = user ? user->uservo() : nullptr;
    if (!vo || std::isnan(vo->joinTime)) return std::numeric_limits<double>::infinity();
    return vo->joinTime;
}

// The role lists keep this raw pointer to spare a lookup per id. It is owned by _userMap, so
// whoever replaces a participant has to refile its id, and whoever removes one has to unlist it
// first.
IUser* UserModel::participant(int userId) const {
    return _userMap.value(userId).get();
}

void UserModel::refile(int userId) {
    const auto filed = filings_.constFind(userId);
    if (filed == filings_.constEnd()) return;
    const double time = sortTime(userId);
    IUser* user = participant(userId);
    for (qint64 key : *filed) {
        auto room = _roomUserDic.find(int(key >> 32));
        if (room == _roomUserDic.end()) continue;
        if (auto list = room->find(int(quint32(key))); list != room->end()) list->refile(userId, time, user);
    }
}

// The id must not be listed yet: placeOf would be overwritten while the old entry stayed in order,
// and the id would show up twice. addRoomUId checks this.
void UserModel::RoleList::insert(int userId, double time, IUser* user) {
    // After the ids of the same time: a stable re-sort of an appended id puts it there too.
    const Place at{time, ++highSeq};
    order.emplace(at, Filed{userId, user});
    placeOf.insert(userId, at);
}

void UserModel::RoleList::remove(int userId) {
    const auto it = placeOf.constFind(userId);
    if (it == placeOf.constEnd()) return;
    // Erased from order first, because the place to erase is read from the placeOf entry.
    order.erase(*it);
    placeOf.erase(it);
}

// With A at time 10 and B at 20, moving B to 10 gives it a fresh high number, so it lands after A;
// moving A to 20 gives it a fresh low number, so it lands before B. With the time unchanged the
// place stays and only the pointer is renewed.
void UserModel::RoleList::refile(int userId, double time, IUser* user) {
    const auto it = placeOf.find(userId);
    if (it == placeOf.end()) return;
    const Place from = *it;
    if (from.time == time) {
        order.at(from).user = user;
        return;
    }
    order.erase(from);
    // A stable sort keeps the id's old place among the ids it now ties with: those it moves towards
    // stood on the side it comes from.
    const Place to{time, time > from.time ? --lowSeq : ++highSeq};
    order.emplace(to, Filed{userId, user});
    *it = to;
}

QList<int> UserModel::RoleList::ids() const {
    QList<int> out;
    out.reserve(size());
    for (const auto& [place, filed] : order)
        out.append(filed.userId);
    return out;
}

void UserModel::addRoomUId(int roomId, int userId, int role) {
    RoleLists& lists = roomEntry(roomId);
    auto it = lists.find(role);
    // An unknown role is not listed, though the room's entry has been created by now.
    if (it == lists.end()) return;
    const double time = sortTime(userId);
    if (it->contains(userId)) {
        it->refile(userId, time, participant(userId));
    } else {
        it->insert(userId, time, participant(userId));
        // Each list that takes an id in is noted here; removeUser and refile find the lists
        // through these keys alone and would miss one that is not noted.
        Filings& filed = filings_[userId];
        if (!filed.contains(filingKey(roomId, role))) filed.append(filingKey(roomId, role));
    }
}

void UserModel::removeRoomUId(int roomId, int userId, int role) {
    auto room = _roomUserDic.find(roomId);
    if (room == _roomUserDic.end()) return;
    auto list = room->find(role);
    if (list == room->end() || !list->contains(userId)) return;
    list->remove(userId);
    auto filed = filings_.find(userId);
    if (filed == filings_.end()) return;
    filed->removeAll(filingKey(roomId, role));
    // An id that is in no list keeps no empty filing behind.
    if (filed->isEmpty()) filings_.erase(filed);
}

void UserModel::resetUIds(int roomId) {
    // Done while the lists still exist, since they tell which ids carry a key for this room. The
    // participants themselves stay registered.
    if (auto room = _roomUserDic.constFind(roomId); room != _roomUserDic.constEnd())
        for (auto list = room->cbegin(); list != room->cend(); ++list)
            for (const auto& [place, entry] : list->order)
                if (auto filed = filings_.find(entry.userId); filed != filings_.end()) {
                    filed->removeAll(filingKey(roomId, list.key()));
                    if (filed->isEmpty()) filings_.erase(filed);
                }
    _roomUserDic.remove(roomId);
    roomEntry(roomId);
}

QList<int> UserModel::getUIdsByRoomId(int roomId, Roles roles) {
    QList<int> ids;
    auto room = _roomUserDic.constFind(roomId);
    if (room == _roomUserDic.constEnd()) return ids;
    // The result is grouped by role in the order asked for, and by join time only within a role.
    // An unknown room gives an empty list and is not created by asking.
    for (int role : roles.value_or(UserConstants::ALL_ROLES)) {
        auto list = room->constFind(role);
        if (list != room->constEnd()) ids.append(list->ids());
    }
    return ids;
}

QList<IUserPtr> UserModel::getRoomUsers(int roomId) {
    QList<IUserPtr> users;
    for (int id : getUIdsByRoomId(roomId, UserConstants::ALL_ROLES))
        if (IUserPtr user = _userMap.value(id)) users.append(user);
    return users;
}

QList<IUserPtr> UserModel::getRoomUserByRoles(int roomId, const QList<int>& roles, bool excludeSelf) {
    QList<int> ids = getUIdsByRoomId(roomId, roles);
    if (excludeSelf && _userself) ids.removeAll(_userself->userId());
    QList<IUserPtr> users;
    for (int id : std::as_const(ids))
        if (IUserPtr user = _userMap.value(id)) users.append(user);
    return users;
}

IUserPtr UserModel::getUser(int userId) {
    return _userMap.value(userId);
}

void UserModel::updateUserVO(int userId, const UserVO& record) {
    IUserPtr user = _userMap.value(userId);
    if (!user) {
        Logger::error(kUserChannel, QStringLiteral("userModel updateUserVO user==null"));
        return;
    }
    const UserVOPtr current = user->uservo();
    const int oldRoom = user->roomId();
    // Old room and role are read before the record is copied over them below; afterwards the list
    // to leave could no longer be told. A participant without a record counts as having the new
    // role, so only a change of room moves it.
    const int oldRole = current ? current->role : record.role;
    // A move of room or a change of role takes the id out of its old list, so it is never listed
    // twice.
    if (oldRoom != record.roomId || oldRole != record.role) removeRoomUId(oldRoom, userId, oldRole);
    // Files with the join time known so far, as the new record is not copied yet; the refile below
    // puts the id in its final place.
    addRoomUId(record.roomId, userId, record.role);
    user->updateUserVO(record);
    // The copied record may bring another join time; its lists follow it.
    refile(userId);
    // Fills an empty place only, whereas addUser lets a newly registered main teacher take over.
    if (record.mainTeacher == UserConstants::MAIN_TEACHER && !_instructor) _instructor = user;
}

void UserModel::setHostIds(int userId, const QList<int>& hostIds) {
    for (const UserVOPtr& record : recordsOf(userId))
        record->hostIds = hostIds;
}

void UserModel::setVideoOn(int userId, bool on) {
    for (const UserVOPtr& record : recordsOf(userId))
        record->isVideoOn = on;
}

// Gives two records when the own participant is an object apart from the registered one, so the
// setters above reach both. An unknown id gives none, and they do nothing.
QList<UserVOPtr> UserModel::recordsOf(int userId) const {
    QList<UserVOPtr> out;
    const IUserPtr user = _userMap.value(userId);
    if (user && user->uservo()) out.append(user->uservo());
    // The own participant may be set before it is registered.
    if (_userself && _userself->userId() == userId && _userself->uservo() &&
        !out.contains(_userself->uservo()))
        out.append(_userself->uservo());
    return out;
}

// Ignores its argument and returns the participants in the table's own order, not in order of
// arrival.
QList<IUserPtr> UserModel::getMeetingUsers(const QString&) {
    return _userMap.values();
}

int UserModel::getMeetingUserNum() {
    return int(_userArr.size());
}

IUserPtr UserModel::getRoomLeader(int roomId) {
    // The main room is led by the instructor, who may be null. In another room it is the first
    // participant, by role order and then join time, whose hostIds name that room.
    if (roomId == RoomConstants::MAIN_ROOM_ID) return _instructor;
    for (const IUserPtr& user : getRoomUsers(roomId)) {
        const UserVOPtr vo = user->uservo();
        if (vo && vo->hostIds.contains(roomId)) return user;
    }
    return nullptr;
}

// --- relay --------------------------------------------------------------------------------------

void UserModel::attachRelay(const IUserPtr& user) {
    // One handler per object: registering the same participant again must not dispatch its events
    // twice.
    if (relays_.count(user.get())) return;
    const fw::ListenerId id =
        user->dispatcher().listen<UserEvent>(UserEvent::SEND_EVT, [this](const UserEvent& wrapper) {
            if (wrapper.sendEvent) dispatch(*wrapper.sendEvent);
        });
    relays_.emplace(user.get(), id);
}

// Needs the object alive, so it has to run before the last pointer to the participant is dropped.
void UserModel::detachRelay(IUser* user) {
    auto it = relays_.find(user);
    if (it == relays_.end()) return;
    user->dispatcher().removeEventListener(it->second);
    relays_.erase(it);
}

} // namespace vexa::lib

namespace vexa::lib {

// --- hands-up clocks ----------------------------------------------------------------------------

void UserModel::resolve() {
    timers_ = inject<platform::ITimerService>();
}

// Usable only after resolve() has run.
platform::ITimerService& UserModel::timers() {
    return *timers_;
}

bool UserModel::isSelf(int userId) const {
    return _userself && _userself->userId() == userId;
}

bool UserModel::selfIsIn(int roomId) const {
    return _userself && _userself->roomId() == roomId;
}

void UserModel::raiseHandsUp(const QString& type, int roomId, const UserVOPtr& vo, bool self,
                             const QList<UserVOPtr>& handsup) {
    UserModelHandsUpEvent event(type);
    event.roomId = roomId;
    event.uservo = vo;
    event.isSelf = self;
    event.handsupUsers = handsup;
    dispatch(event);
}

void UserModel::raiseHandsUpNum(int roomId, int count) {
    // The count goes out only for the room the own participant is in, while start and stop events
    // go out for every room.
    if (!selfIsIn(roomId)) return;
    UserModelHandsUpEvent event(UserModelHandsUpEvent::UPDATE_HANDS_UP_USER_NUM);
    event.handsupNum = count;
    dispatch(event);
}

void UserModel::startHandsUp(int roomId, int userId) {
    IUserPtr user = _userMap.value(userId);
    const UserVOPtr vo = user ? user->uservo() : nullptr;
    if (!vo) {
        Logger::log(QStringLiteral("[功能] [举手] 开始举手，没有这个用户 id=") + QString::number(userId));
        return;
    }
    vo->isHandsUp = true;
    // Taken before handsTime becomes 1, so a hand just raised sorts after the hands already up.
    const QList<UserVOPtr> handsup = getHandsupUserVos(roomId);
    vo->handsTime = 1;
    raiseHandsUp(UserModelHandsUpEvent::START_HANDS_UP, roomId, vo, isSelf(userId), handsup);
    raiseHandsUpNum(roomId, int(handsup.size()));

    const QString key = handsUpKey(roomId, userId);
    // Raising a hand that is already up starts its time over: the old clock is stopped before the
    // new one takes the key.
    dropClock(key);
    Clock clock;
    clock.serial = nextClockSerial_++;
    clock.roomId = roomId;
    clock.userId = userId;
    const quint64 serial = clock.serial;
    // The handler carries key and serial by value and looks the clock up on each tick, so a clock
    // dropped or replaced in the meantime is noticed instead of being reached through a stale
    // reference.
    clock.timerId = timers().setInterval(handsUpTickMs, [this, key, serial] { onClockTick(key, serial); });
    _timerDic.insert(key, clock);
}

void UserModel::onClockTick(const QString& key, quint64 serial) {
    auto it = _timerDic.find(key);
    if (it == _timerDic.end() || it->serial != serial) return;
    const int tick = ++it->ticks;
    // Copied out because the dispatch below may lead a listener to change the clock table, after
    // which the iterator must not be used.
    const int roomId = it->roomId;
    const int userId = it->userId;

    IUserPtr user = _userMap.value(userId);
    const UserVOPtr vo = user ? user->uservo() : nullptr;
    // removeUser does not stop clocks; the clock of a participant who has left ends here at its
    // next tick.
    if (!vo) {
        dropClock(key);
        return;
    }
    vo->handsTime = tick;
    UserModelHandsUpEvent times(UserModelHandsUpEvent::UPDATE_TIMES);
    times.roomId = roomId;
    times.uservo = vo;
    times.isSelf = isSelf(userId);
    times.times = tick;
    dispatch(times);

    // The tick that reaches the limit is still reported before the hand is taken down.
    if (tick < handsUpTime) return;
    // Only this clock ends here: a listener of the last tick may have raised the hand anew.
    auto still = _timerDic.find(key);
    if (still == _timerDic.end() || still->serial != serial) return;
    stopHandsUp(roomId, userId);
    dropClock(key);
}

void UserModel::dropClock(const QString& key) {
    auto it = _timerDic.find(key);
    if (it == _timerDic.end()) return;
    timers().clear(it->timerId);
    _timerDic.erase(it);
}

void UserModel::stopHandsUp(int roomId, int userId) {
    IUserPtr user = _userMap.value(userId);
    const UserVOPtr vo = user ? user->uservo() : nullptr;
    if (!vo) {
        Logger::log(QStringLiteral("[功能] [举手] 结束举手，没有这个用户 id=") + QString::number(userId));
        return;
    }
    // Cleared before the list is taken, so the event and the count are already without this hand:
    // with three up, lowering one reports two.
    vo->isHandsUp = false;
    vo->handsTime = 0;
    const QList<UserVOPtr> handsup = getHandsupUserVos(roomId);
    raiseHandsUp(UserModelHandsUpEvent::STOP_HANDS_UP, roomId, vo, isSelf(userId), handsup);
    dropClock(handsUpKey(roomId, userId));
    raiseHandsUpNum(roomId, int(handsup.size()));
}

// --- ordered lists ------------------------------------------------------------------------------

QList<UserVOPtr> UserModel::getHandsupUserVos(int roomId) {
    QList<UserVOPtr> list;
    for (const IUserPtr& user : getRoomUsers(roomId))
        if (const UserVOPtr vo = user->uservo(); vo && vo->isHandsUp) list.append(vo);
    // Longest raised first. Hands with equal times keep the order of getRoomUsers, by role and
    // then by join time.
    std::stable_sort(list.begin(), list.end(),
                     [](const UserVOPtr& a, const UserVOPtr& b) { return a->handsTime > b->handsTime; });
    return list;
}

QList<UserVOPtr> UserModel::getRoomUserVOs(int roomId, Roles roles, bool keepTeacher, bool selfFirst) {
    // One pass over the room's lists: this runs on every join notice, in classes of thousands.
    QList<UserVOPtr> list;
    const auto room = _roomUserDic.constFind(roomId);
    if (room == _roomUserDic.constEnd()) return list;
    // Left empty when the teacher is kept or there is none; an empty optional equals no id, so the
    // test in the loop then skips nobody.
    const std::optional<int> teacherId =
        !keepTeacher && _instructor ? std::optional<int>(_instructor->userId()) : std::nullopt;
    const std::optional<int> selfId = _userself ? std::optional<int>(_userself->userId()) : std::nullopt;
    bool selfListed = false;
    const QList<int> order = roles.value_or(UserConstants::ALL_ROLES);
    for (int role : order) {
        const auto ids = room->constFind(role);
        if (ids == room->constEnd()) continue;
        list.reserve(list.size() + ids->size());
        for (const auto& [place, filed] : ids->order) {
            if (filed.userId == teacherId) continue;
            if (filed.userId == selfId) {
                selfListed = true;
                continue;
            }
            if (filed.user)
                if (UserVOPtr vo = filed.user->uservo()) list.append(std::move(vo));
        }
    }
    // The loop passes over the own participant, so it does not appear at its sorted place: it is
    // put in front here or is left out of the result. It goes in front only if it was listed, is
    // registered and is not the instructor.
    if (selfListed && selfFirst && _userself != _instructor)
        if (const auto self = _userMap.constFind(*selfId); self != _userMap.constEnd())
            if (UserVOPtr vo = self.value()->uservo()) list.prepend(std::move(vo));
    return list;
}

QMap<int, QList<UserVOPtr>> UserModel::getRoomUserVosSortName(int roomId) {
    QMap<int, QList<UserVOPtr>> groups;
    for (const UserVOPtr& vo : getRoomUserVOs(roomId)) {
        vo->firstName = ChineseToPingYin::getChineseFirstPY(vo->nickName);
        const QString upper = vo->firstName.toUpper();
        // Groups are keyed by the code of the first letter: "b" becomes "B" and lands in 66. An
        // empty name, or a first character outside 64 to 91 such as "7" with code 55, goes to 91,
        // which follows "Z" at 90 and so comes last in the map.
        int key = upper.isEmpty() ? 91 : upper.at(0).unicode();
        if (key < 64 || key > 91) key = 91;
        groups[key].append(vo);
    }
    return groups;
}

QList<IUserPtr> UserModel::getRoomStudentsByJoinTime(int roomId) {
    QList<IUserPtr> users = getRoomUserByRoles(roomId, UserConstants::ALL_STUDENT);
    // Each role already comes in join order; this merges the roles. With 10 and 30 in one and 20
    // in another the result is 10, 20, 30, and equal times keep the role order. Each participant
    // must have a record here.
    std::stable_sort(users.begin(), users.end(), [](const IUserPtr& a, const IUserPtr& b) {
        return a->uservo()->joinTime < b->uservo()->joinTime;
    });
    return users;
}

QList<IUserPtr> UserModel::getUsersBySortOn(int roomId, const QList<int>& roleOrder) {
    QList<IUserPtr> users = getRoomUsers(roomId);
    // The rank is written into the shared record for the sort below. A role missing from roleOrder
    // gets -1 and so comes before the listed ones.
    for (const IUserPtr& user : std::as_const(users))
        if (const UserVOPtr vo = user->uservo()) vo->order = int(roleOrder.indexOf(vo->role));
    std::stable_sort(users.begin(), users.end(), [](const IUserPtr& a, const IUserPtr& b) {
        const UserVOPtr va = a->uservo();
        const UserVOPtr vb = b->uservo();
        if (va->order != vb->order) return va->order < vb->order;
        return va->joinTime < vb->joinTime;
    });
    return users;
}

QList<UserVOPtr> UserModel::getCanRollCallUsers(int roomId) {
    QList<UserVOPtr> list;
    for (const IUserPtr& user : getRoomUsers(roomId)) {
        const auto controller = user->authController();
        if (controller && controller->canRollCall() && user->uservo()) list.append(user->uservo());
    }
    return list;
}

QList<IUserPtr> UserModel::getRoomVideoUsers(int roomId) {
    const IUserPtr leader = getRoomLeader(roomId);
    QList<IUserPtr> users;
    // Walks the participants in order of arrival and takes the room from each of them, not from
    // the role lists. Main teachers, the room's leader and those without a controller are left
    // out; the rest need video both allowed and opened.
    for (const auto& [place, user] : _userArr) {
        const UserVOPtr vo = user->uservo();
        if (!vo || user->roomId() != roomId || vo->mainTeacher != 0) continue;
        const auto controller = user->authController();
        if (!controller) continue;
        const VideoAuthVO video = controller->checkVideoAuth();
        if (video.auth() && video.opened() && user != leader) users.append(user);
    }
    return users;
}

// Counts afresh and sends the event on each call, even if the number is the same as before. The
// event names the own participant, or 0 when there is none.
int UserModel::updateRoomVideoUserNum(int roomId) {
    const int count = int(getRoomVideoUsers(roomId).size());
    UserModelEvent event(UserModelEvent::UPDATE_VIDEO_USER_NUM);
    event.userId = _userself ? _userself->userId() : 0;
    event.videoNum = count;
    dispatch(event);
    return count;
}

} // namespace vexa::lib
