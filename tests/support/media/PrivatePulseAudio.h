#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vexa::test {

// A PulseAudio server of the test's own, with a null sink "vexa_out" and a null source "vexa_in" as
// the defaults, and a source "vexa_loop" that hears what the sink plays; reachable only through a socket in a
// temporary folder. start() points this process at it (PULSE_SERVER), so it must run before Qt Multimedia is
// first used. Works as root (no system mode, no idle exit).
class PrivatePulseAudio {
public:
    PrivatePulseAudio() = default;
    ~PrivatePulseAudio();
    PrivatePulseAudio(const PrivatePulseAudio&) = delete;
    PrivatePulseAudio& operator=(const PrivatePulseAudio&) = delete;

    bool start();
    void stop();
    QString error() const { return error_; }
    QString server() const;

private:
    bool pactl(const QStringList& args);
    QTemporaryDir dir_;
    QProcess process_;
    QString error_;
};

} // namespace vexa::test
