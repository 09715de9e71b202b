#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <unistd.h>

namespace vexa::bench {

// User and system CPU seconds of a process (0: this one), from /proc/<pid>/stat (fields 14 and 15),
// counted in whole clock ticks.
inline double cpuSeconds(qint64 pid) {
    QFile f(pid == 0 ? QStringLiteral("/proc/self/stat") : QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = f.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

} // namespace vexa::bench
