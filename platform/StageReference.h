#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <stdexcept>

namespace vexa::platform {

// The stage registry through which code with no display parent finds the stage (the window).
class StageReference {
public:
    static inline const QString STAGE_DEFAULT = QStringLiteral("stageDefault");

    // Throws when the id was never stored.
    static QQuickWindow* getStage(const QString& id = STAGE_DEFAULT);
    static void setStage(QQuickWindow* stage, const QString& id = STAGE_DEFAULT);
    // False when the id was never stored; otherwise keeps the id with an empty stage.
    static bool removeStage(const QString& id = STAGE_DEFAULT);
    static QString getStageId(QQuickWindow* stage);
    static void reset();

private:
    static QHash<QString, QPointer<QQuickWindow>>& stages();
};

} // namespace vexa::platform
