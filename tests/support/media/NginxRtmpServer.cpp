#include "support/media/NginxRtmpServer.h"

#include "support/net/Ports.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>

namespace vexa::test {

NginxRtmpServer::NginxRtmpServer() = default;

NginxRtmpServer::~NginxRtmpServer() {
    stop();
}

QString NginxRtmpServer::modulePath() {
    for (const char* p :
         {"/usr/lib/nginx/modules/ngx_rtmp_module.so", "/usr/lib64/nginx/modules/ngx_rtmp_module.so"})
        if (QFileInfo::exists(QLatin1String(p))) return QLatin1String(p);
    return {};
}

QString NginxRtmpServer::uri(const QString& app) const {
    return QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(port_).arg(app);
}

QString NginxRtmpServer::log() const {
    QFile f(dir_.filePath(QStringLiteral("error.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool NginxRtmpServer::start() {
    const QString nginx = QStandardPaths::findExecutable(QStringLiteral("nginx"), {"/usr/sbin", "/usr/bin"});
    const QString module = modulePath();
    if (nginx.isEmpty() || module.isEmpty() || !dir_.isValid()) {
        error_ = QStringLiteral("nginx or its RTMP module is not installed");
        return false;
    }
    // Another test's server may pick the same port between our pick and nginx's bind; nginx then
    // retries the bind while whatever holds the port answers our clients, so a contested port is
    // given up at once for a new one.
    for (int attempt = 0; attempt < 8; ++attempt) {
        switch (startOn(nginx, module, portForAServerProcess())) {
        case Outcome::Up:
            return true;
        case Outcome::PortTaken:
            continue;
        case Outcome::Failed:
            return false;
        }
    }
    error_ = QStringLiteral("nginx found no free port");
    return false;
}

NginxRtmpServer::Outcome NginxRtmpServer::startOn(const QString& nginx, const QString& module, quint16 port) {
    port_ = port;
    const QString logFile = dir_.filePath(QStringLiteral("error.log"));
    QFile::remove(logFile);
    const QString conf = QStringLiteral(R"(daemon off;
master_process off;
worker_processes 1;
pid %1/nginx.pid;
error_log %1/error.log info;
load_module %2;
events { worker_connections 256; }
rtmp {
    server {
        listen 127.0.0.1:%3;
        chunk_size 4096;
        ping 30s;
        application live {
            live on;
            wait_key off;
        }
    }
}
)")
                             .arg(dir_.path(), module)
                             .arg(port_);
    QFile f(dir_.filePath(QStringLiteral("nginx.conf")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conf.toUtf8()) < 0) {
        error_ = QStringLiteral("cannot write the configuration");
        return Outcome::Failed;
    }
    f.close();
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(nginx, {"-p", dir_.path(), "-c", f.fileName(), "-e", logFile});
    if (!process_.waitForStarted(5000)) {
        error_ = QStringLiteral("nginx did not start");
        return Outcome::Failed;
    }
    // nginx opens its listening sockets before it sets up its event loop, and says so in the log;
    // only then does a connection to the port reach this nginx and no other server.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        const QString text = log();
        if (text.contains(QLatin1String("bind() to"))) {
            stop();
            return Outcome::PortTaken;
        }
        if (text.contains(QLatin1String("event method"))) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port_);
            if (s.waitForConnected(200)) return Outcome::Up;
        }
        QThread::msleep(20);
    }
    error_ = QStringLiteral("nginx did not come up: ") + QString::fromUtf8(process_.readAll()) + log();
    stop();
    return Outcome::Failed;
}

void NginxRtmpServer::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

} // namespace vexa::test
