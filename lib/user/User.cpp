/*
 * Keeps one participant's record and turns calls on it into events. Requests to the server and
 * local notices are both built as shared events and pass through relay(), which wraps them and
 * dispatches them on this participant's own dispatcher. Where a notice reports the camera or
 * microphone state, the record is written first, so a listener that reads it sees the new value.
 * The record may be absent, and the methods then fall back to 0 or false, or skip the write.
 */
#include "lib/user/User.h"

#include "lib/constants/UserRoleType.h"
#include "lib/events/UserEvent.h"
#include "lib/events/packer/user/PackUserToServerEvent.h"
#include "lib/events/packer/user/PackUserToServerJoinRoomEvent.h"
#include "lib/events/packer/user/PackUserToServerSynAudioEvent.h"
#include "lib/events/packer/user/PackUserToServerSynVideoEvent.h"
#include "lib/service/parse/user/PackUserCmd_2.h"
#include "lib/user/AuthController.h"

namespace vexa::lib {

// The controller gets a plain pointer because no shared_ptr owns this object yet while it is being
// constructed.
User::User()
    : authController_(std::make_shared<AuthController>(this)) {}

bool User::isTrial() const {
    if (!userVo_) return false;
    const int role = userVo_->role;
    return role == UserRoleType::EMBED_GUEST || role == UserRoleType::TRIAL ||
           role == UserRoleType::TRIAL_ALL;
}

// The id and the dispatcher survive, so a later notice still carries the right userId, while
// roomId() falls back to 0 and isTrial() to false.
void User::dispose() {
    userVo_.reset();
    userProfileVo_.reset();
    authController_.reset();
}

int User::roomId() const {
    return userVo_ ? userVo_->roomId : 0;
}

// Copies into the existing record instead of replacing it, so holders of the pointer see the new
// values. Names are cut after the copy, which would otherwise overwrite the cut ones. userId_
// stays as it was, unlike in setUservo().
UserVOPtr User::updateUserVO(const UserVO& record) {
    if (!userVo_) userVo_ = std::make_shared<UserVO>();
    userVo_->copyFrom(record);
    userVo_->cutNames();
    return userVo_;
}

// Shares the caller's object, so cutting the names changes the caller's record too. A null record
// clears the old one but leaves the last userId_ in place.
void User::setUservo(UserVOPtr record) {
    userVo_ = std::move(record);
    if (!userVo_) return;
    userId_ = userVo_->userId;
    userVo_->cutNames();
}

void User::relay(std::shared_ptr<const fw::Event> inner) {
    UserEvent wrapper(UserEvent::SEND_EVT);
    // lock() yields null when no shared_ptr owns this participant, where shared_from_this() would
    // throw.
    wrapper.user = weak_from_this().lock();
    wrapper.sendEvent = std::move(inner);
    dispatcher_.dispatchEvent(wrapper);
}

UserEvent User::notice(const QString& type) {
    UserEvent event(type);
    event.userId = userId_;
    return event;
}

IUser& User::joinRoom(int roomId) {
    auto request =
        std::make_shared<PackUserToServerJoinRoomEvent>(PackUserToServerJoinRoomEvent::TO_SERVER_JION_ROOM);
    request->userId = userId_;
    request->roomId = roomId;
    request->lastRoomId = userVo_ ? userVo_->lastRoomId() : 0;
    relay(request);
    return *this;
}

// The ids travel in a separate params object, and roomId is taken as given, without comparing it
// with the record.
IUser& User::leaveRoom(int roomId) {
    auto params = std::make_shared<PackUserCmd_2>();
    params->leaveUserId = userId_;
    params->leaveRoomId = roomId;
    auto request = std::make_shared<PackUserToServerEvent>(PackUserToServerEvent::TO_SERVER_LEAVE_ROOM);
    request->params = params;
    relay(request);
    return *this;
}

// Only asks: isVideoOn in the record stays unchanged until updateVideoOn() is called.
IUser& User::sendVideoOn(bool on) {
    auto request =
        std::make_shared<PackUserToServerSynVideoEvent>(PackUserToServerSynVideoEvent::TO_SERVER_SYN_VIDEO);
    request->userId = userId_;
    request->isOn = on;
    relay(request);
    return *this;
}

IUser& User::sendSpeakOn(bool on) {
    auto request =
        std::make_shared<PackUserToServerSynAudioEvent>(PackUserToServerSynAudioEvent::TO_SERVER_SYN_AUDIO);
    request->userId = userId_;
    request->isOn = on;
    relay(request);
    return *this;
}

void User::selectVideoUser(int userId, std::shared_ptr<IUser> user) {
    if (userVo_) userVo_->lastVideoUserId = userId;
    // Built without notice() because userId here names the selected user, not this participant.
    auto event = std::make_shared<UserEvent>(UserEvent::UPDATE_VIDEO_USER);
    event->userId = userId;
    event->user = std::move(user);
    relay(event);
}

IUser& User::updateVideoOn(bool on) {
    if (userVo_) userVo_->isVideoOn = on;
    auto event = std::make_shared<UserEvent>(notice(UserEvent::UPDATE_VIDEO_ON));
    event->isOn = on;
    relay(event);
    return *this;
}

IUser& User::updateSpeakOn(bool on, bool isSelf) {
    if (userVo_) userVo_->isSpeakOn = on;
    auto event = std::make_shared<UserEvent>(notice(UserEvent::UPDATE_SPEAK_ON));
    event->isOn = on;
    event->isSelf = isSelf;
    // Read at the moment of the notice; without a controller, as after dispose(), it is false.
    event->hasSpeakAuth = authController_ && authController_->audioAuth() != 0;
    relay(event);
    return *this;
}

// Announces the change only; the auth bits in the record are not written here, nor in the other
// auth updates below.
void User::updateVideoAuth(bool on) {
    auto event = std::make_shared<UserEvent>(notice(UserEvent::UPDATE_VIDEO_AUTH));
    event->isOn = on;
    relay(event);
}

void User::updateAudioAuth(bool on, bool isSelf) {
    auto event = std::make_shared<UserEvent>(notice(UserEvent::UPDATE_SPEAK_AUTH));
    event->isOn = on;
    event->isSelf = isSelf;
    relay(event);
}

void User::updatePaintAuth(bool on, bool isSelf) {
    auto event = std::make_shared<UserEvent>(notice(UserEvent::UPDATE_PAINT_AUTH));
    event->isOn = on;
    event->isSelf = isSelf;
    relay(event);
}

void User::updateChatAuth(bool on) {
    auto event = std::make_shared<UserEvent>(notice(UserEvent::UPDATE_CHAT_AUTH));
    event->isOn = on;
    relay(event);
}

// The record's roomId is not changed here; both room numbers only travel in the notice.
void User::updateJoinRoom(int roomId, int selfRoomId) {
    auto event = std::make_shared<UserEvent>(notice(UserEvent::UPDATE_JOIN_ROOM));
    event->user = weak_from_this().lock();
    event->roomId = roomId;
    event->selfRoomId = selfRoomId;
    relay(event);
}

void User::updateLeaveRoom(int roomId) {
    auto event = std::make_shared<UserEvent>(notice(UserEvent::UPDATE_LEAVE_ROOM));
    event->user = weak_from_this().lock();
    event->roomId = roomId;
    relay(event);
}

void User::updateIsHost(bool on) {
    auto event = std::make_shared<UserEvent>(notice(UserEvent::UPDATE_IS_HOST));
    event->user = weak_from_this().lock();
    event->isOn = on;
    relay(event);
}

// Raises no notice, and touches no other field of the record.
void User::updateNames(const UserVO& record) {
    if (!userVo_) return;
    userVo_->nickName = UserVO::shownName(record.nickName);
    userVo_->userName = UserVO::shownName(record.userName);
}

} // namespace vexa::lib
