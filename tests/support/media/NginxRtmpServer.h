#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vexa::test {

// nginx with the RTMP module on 127.0.0.1 and a free port, its configuration, logs and temporary
// files in a folder of its own; one application "live" with live streaming on. Stops itself.
class NginxRtmpServer {
public:
    NginxRtmpServer();
    ~NginxRtmpServer();
    NginxRtmpServer(const NginxRtmpServer&) = delete;
    NginxRtmpServer& operator=(const NginxRtmpServer&) = delete;

    // False, with the reason in error(), when nginx or its module is missing or it did not come up.
    bool start();
    void stop();
    bool running() const { return process_.state() == QProcess::Running; }
    quint16 port() const { return port_; }
    QString uri(const QString& app = QStringLiteral("live")) const;
    QString error() const { return error_; }
    QString log() const;

    static QString modulePath();

private:
    enum class Outcome { Up, PortTaken, Failed };
    Outcome startOn(const QString& nginx, const QString& module, quint16 port);

    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    QString error_;
};

} // namespace vexa::test
