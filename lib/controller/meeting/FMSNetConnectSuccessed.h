#pragma once

#include "framework/Command.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISystemModel.h"
#include "lib/model/IUserModel.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A media connection has succeeded: its flag is set, and once audio and video both stand the
// meeting login goes out.
class FMSNetConnectSuccessed : public fw::Command {
public:
    static inline const QString AUDIO_FMS = QStringLiteral("audioFMS");
    static inline const QString VIDEO_FMS = QStringLiteral("videoFMS");
    static inline const QString SCREEN_FMS = QStringLiteral("screenFMS");

    void resolve() override;

    void execute() override;

    // Logs `prefix` with the own record and the meeting record (without its token), then raises the
    // meeting login request.
    static void raiseMeetingLogin(const fw::Command& by, IUserModel& users, IMeetingModel& meetings,
                                  const QString& prefix);

protected:
    virtual void audioFmsSuccessed();
    virtual void videoFmsSuccessed();
    virtual void screenFmsSuccessed() {}

private:
    void connectSocket();
    std::shared_ptr<ISystemModel> systemModel_;
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IMeetingModel> meetingModel_;
};

} // namespace vexa::lib
