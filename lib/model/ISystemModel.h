#pragma once

namespace vexa::lib {

// Where the session's connection road stands.
class ISystemModel {
public:
    virtual ~ISystemModel() = default;
    virtual bool loginSuccessed() const = 0;
    virtual void setLoginSuccessed(bool value) = 0;
    virtual bool audioNcSuccessed() const = 0;
    virtual void setAudioNcSuccessed(bool value) = 0;
    virtual bool audioPushSuccessed() const = 0;
    virtual void setAudioPushSuccessed(bool value) = 0;
    virtual bool videoNcSuccessed() const = 0;
    virtual void setVideoNcSuccessed(bool value) = 0;
    virtual bool videoPushSuccessed() const = 0;
    virtual void setVideoPushSuccessed(bool value) = 0;
    virtual int setting() const = 0;
    virtual void setSetting(int value) = 0;
    // How many options the running vote offers (0 before any vote).
    virtual int voteOptions() const = 0;
    virtual void setVoteOptions(int value) = 0;
};

} // namespace vexa::lib
