#pragma once

#include "framework/EventDispatcher.h"
#include "lib/model/vo/UserProfileVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/user/IAuthController.h"

#include <memory>

namespace vexa::lib {

// One participant. It never raises on the application bus: every request and notice goes out as
// "com.talvor.user.events.UserEvent.sendEvt" on its own dispatcher, which the user model relays
// once the participant is registered. An unregistered participant therefore reaches nobody.
class IUser {
public:
    virtual ~IUser() = default;

    // Where the participant raises its relay notices.
    virtual fw::EventDispatcher& dispatcher() = 0;

    virtual void setUserId(int userId) = 0;
    virtual int userId() const = 0;
    virtual bool isTrial() const = 0;
    virtual void dispose() = 0;
    virtual int roomId() const = 0;
    // Copies every field of `record` into the stored record (lists copied) and returns the stored one.
    virtual UserVOPtr updateUserVO(const UserVO& record) = 0;

    virtual void setAuthController(std::shared_ptr<IAuthController> controller) = 0;
    virtual std::shared_ptr<IAuthController> authController() const = 0;
    // Setting the record also sets userId from it.
    virtual void setUservo(UserVOPtr record) = 0;
    virtual UserVOPtr uservo() const = 0;
    // Null until the web profile arrives.
    virtual void setUserprofile(UserProfileVOPtr profile) = 0;
    virtual UserProfileVOPtr userprofile() const = 0;

    virtual IUser& joinRoom(int roomId) = 0;
    virtual IUser& leaveRoom(int roomId) = 0;
    virtual IUser& sendVideoOn(bool on) = 0;
    virtual IUser& sendSpeakOn(bool on) = 0;
    virtual void selectVideoUser(int userId, std::shared_ptr<IUser> user) = 0;
    virtual IUser& updateVideoOn(bool on) = 0;
    virtual IUser& updateSpeakOn(bool on, bool isSelf) = 0;
    virtual void updateVideoAuth(bool on) = 0;
    virtual void updateAudioAuth(bool on, bool isSelf) = 0;
    virtual void updatePaintAuth(bool on, bool isSelf) = 0;
    virtual void updateChatAuth(bool on) = 0;
    virtual void updateJoinRoom(int roomId, int selfRoomId) = 0;
    virtual void updateLeaveRoom(int roomId) = 0;
    virtual void updateIsHost(bool on) = 0;
    // Copies nickName and userName only.
    virtual void updateNames(const UserVO& record) = 0;
};

using IUserPtr = std::shared_ptr<IUser>;

} // namespace vexa::lib
