/*
 * Maps ids to windows through one process-wide table of guarded pointers, which do not own the
 * windows and turn null when a window is destroyed.
 */
#include "platform/StageReference.h"

namespace vexa::platform {

QHash<QString, QPointer<QQuickWindow>>& StageReference::stages() {
    static QHash<QString, QPointer<QQuickWindow>> all;
    return all;
}

QQuickWindow* StageReference::getStage(const QString& id) {
    auto it = stages().constFind(id);
    if (it == stages().constEnd())
        throw std::runtime_error(
            QStringLiteral("Cannot get Stage (\"%1\") before it has been set.").arg(id).toStdString());
    // Can be null for a known id, after removeStage or once the window is destroyed.
    return it.value();
}

void StageReference::setStage(QQuickWindow* stage, const QString& id) {
    stages().insert(id, stage);
}

bool StageReference::removeStage(const QString& id) {
    if (!stages().contains(id)) return false;
    stages().insert(id, nullptr);
    return true;
}

QString StageReference::getStageId(QQuickWindow* stage) {
    // Hash order is unspecified, so a window stored under several ids may yield any of them.
    for (auto it = stages().constBegin(); it != stages().constEnd(); ++it)
        if (it.value() == stage) return it.key();
    return {};
}

void StageReference::reset() {
    stages().clear();
}

} // namespace vexa::platform
