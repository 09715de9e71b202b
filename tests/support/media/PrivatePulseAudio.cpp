/*
 * Starts a PulseAudio daemon whose socket, home, runtime and state folders all lie in one
 * temporary folder. start() launches it, polls until pactl gets an answer, sets the default
 * devices, and only then points this process at the socket. pactl() borrows the environment stored
 * in `process_`, so it works against this server only after start() has set that up. The
 * destructor stops the daemon.
 */
#include "support/media/PrivatePulseAudio.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace vexa::test {

PrivatePulseAudio::~PrivatePulseAudio() {
    stop();
}

QString PrivatePulseAudio::server() const {
    return QStringLiteral("unix:") + dir_.filePath(QStringLiteral("native"));
}

bool PrivatePulseAudio::pactl(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = process_.processEnvironment();
    // Overrides the daemon's environment, from which start() removes this variable, so the command
    // reaches this server and not the user's.
    env.insert(QStringLiteral("PULSE_SERVER"), server());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("pactl"), args);
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PrivatePulseAudio::start() {
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        error_ = QStringLiteral("pulseaudio is not installed");
        return false;
    }
    const QString runtime = dir_.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    // The runtime folder must be accessible to its owner alone, as XDG_RUNTIME_DIR requires.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath(QStringLiteral("state")));
    // Keeps an inherited server address away from the daemon; this changes the child's
    // environment, not our own.
    env.remove(QStringLiteral("PULSE_SERVER"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // With -n no default script is loaded, so the modules given here are all there is. Their order
    // matters: the remap source takes vexa_out.monitor as its master, so the null sink has to be
    // loaded before it.
    process_.start(QStringLiteral("pulseaudio"),
                   {"--daemonize=no", "--system=false", "--exit-idle-time=-1", "--disallow-exit", "-n",
                    "--use-pid-file=false", "--log-target=stderr", "-L",
                    QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1")
                        .arg(dir_.filePath(QStringLiteral("native"))),
                    "-L", "module-null-sink sink_name=vexa_out rate=48000 channels=2", "-L",
                    "module-null-source source_name=vexa_in rate=48000 channels=1",
                    // What the sink plays, as a source Qt lists (it leaves monitors out).
                    "-L", "module-remap-source master=vexa_out.monitor source_name=vexa_loop"});
    if (!process_.waitForStarted(5000)) {
        error_ = QStringLiteral("pulseaudio did not start");
        return false;
    }
    QDeadlineTimer deadline(10000);
    bool up = false;
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        // The socket file can exist before the server answers, so a successful pactl call is
        // needed as well. The file check comes first and saves starting a pactl process on each
        // round.
        if (QFile::exists(dir_.filePath(QStringLiteral("native"))) && pactl({"info"})) {
            up = true;
            break;
        }
        QThread::msleep(50);
    }
    // The devices are named explicitly because the loop source must not end up as the default
    // input.
    if (!up || !pactl({"set-default-sink", "vexa_out"}) || !pactl({"set-default-source", "vexa_in"})) {
        error_ = QStringLiteral("pulseaudio did not come up: ") + QString::fromUtf8(process_.readAll());
        stop();
        return false;
    }
    // Set only on success, so a failed start leaves this process's environment unchanged.
    qputenv("PULSE_SERVER", server().toUtf8());
    return true;
}

void PrivatePulseAudio::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

} // namespace vexa::test
