#pragma once

#include "framework/Command.h"

#include <QString>

namespace vexa::lib {

// A media connection has succeeded: its flag is set, and once audio and video both stand the
// meeting login goes out.
class FMSNetConnectSuccessed : public fw::Command {
public:
    static inline const QString AUDIO_FMS = QStringLiteral("audioFMS");
    static inline const QString VIDEO_FMS = QStringLiteral("videoFMS");
    static inline const QString SCREEN_FMS = QStringLiteral("screenFMS");

    void execute() override;

    // Logs `prefix` with the own record and the meeting record (without its token), then raises the
    // meeting login request.
    static void raiseMeetingLogin(const fw::Command& by, const QString& prefix);

protected:
    virtual void audioFmsSuccessed();
    virtual void videoFmsSuccessed();
    virtual void screenFmsSuccessed() {}

private:
    void connectSocket();
};

} // namespace vexa::lib
