/*
 * Combines a participant's id, record, profile and rights controller with a dispatcher of its own.
 * Derived classes fill an event made by notice() and pass it to relay(), so their traffic takes
 * the same path as the base class's. Sender identity in those events relies on the object being
 * held by a shared_ptr.
 */
#pragma once

#include "framework/EventDispatcher.h"
#include "lib/user/IUser.h"

#include <memory>

namespace vexa::lib {

class UserEvent;

// The plain participant. Every request and notice leaves through its own dispatcher wrapped in
// UserEvent::SEND_EVT; only the registry's relay carries it further.
class User : public IUser, public std::enable_shared_from_this<User> {
public:
    User();
    ~User() override = default;

    fw::EventDispatcher& dispatcher() override { return dispatcher_; }

    // Does not write through to the record, so the two ids can differ until setUservo() copies the
    // record's id here.
    void setUserId(int userId) override { userId_ = userId; }
    int userId() const override { return userId_; }
    bool isTrial() const override;
    void dispose() override;
    int roomId() const override;
    UserVOPtr updateUserVO(const UserVO& record) override;

    // Replaces the controller made in the constructor; with null, updateSpeakOn() reports no right
    // to speak.
    void setAuthController(std::shared_ptr<IAuthController> controller) override {
        authController_ = std::move(controller);
    }
    std::shared_ptr<IAuthController> authController() const override { return authController_; }
    void setUservo(UserVOPtr record) override;
    UserVOPtr uservo() const override { return userVo_; }
    void setUserprofile(UserProfileVOPtr profile) override { userProfileVo_ = std::move(profile); }
    UserProfileVOPtr userprofile() const override { return userProfileVo_; }

    IUser& joinRoom(int roomId) override;
    IUser& leaveRoom(int roomId) override;
    IUser& sendVideoOn(bool on) override;
    IUser& sendSpeakOn(bool on) override;
    void selectVideoUser(int userId, std::shared_ptr<IUser> user) override;
    IUser& updateVideoOn(bool on) override;
    IUser& updateSpeakOn(bool on, bool isSelf) override;
    void updateVideoAuth(bool on) override;
    void updateAudioAuth(bool on, bool isSelf) override;
    void updatePaintAuth(bool on, bool isSelf) override;
    void updateChatAuth(bool on) override;
    void updateJoinRoom(int roomId, int selfRoomId) override;
    void updateLeaveRoom(int roomId) override;
    void updateIsHost(bool on) override;
    void updateNames(const UserVO& record) override;

protected:
    // Wraps the request or notice in the relay notice and raises that on this participant.
    void relay(std::shared_ptr<const fw::Event> inner);
    // Starts an event of the given type with this participant's id; returned by value so the
    // caller can add fields before sharing it.
    UserEvent notice(const QString& type);

private:
    fw::EventDispatcher dispatcher_;
    // Kept apart from the record so that requests carry an id even while no record is set.
    int userId_ = 0;
    // Null until a record is set or first updated, and again after dispose(); check it before use.
    UserVOPtr userVo_;
    UserProfileVOPtr userProfileVo_;
    std::shared_ptr<IAuthController> authController_;
};

} // namespace vexa::lib
