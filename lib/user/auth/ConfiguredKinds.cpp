#include "lib/user/auth/ConfiguredKinds.h"

#include "lib/utils/ClientConfig.h"

#include <QStringList>

namespace vexa::lib {

namespace {
// Entries that are not numbers name no kind and are left out.
QList<int> kinds(const QStringList& entries) {
    QList<int> out;
    for (const QString& entry : entries) {
        bool ok = false;
        const int kind = entry.trimmed().toInt(&ok);
        if (ok) out.append(kind);
    }
    return out;
}
} // namespace

QList<int> ConfiguredKinds::topTabs() {
    return kinds(ClientConfig::top);
}

QList<int> ConfiguredKinds::fileCabinet() {
    return kinds(ClientConfig::fileCabinet);
}

} // namespace vexa::lib
