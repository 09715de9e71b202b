/*
 * Switches Qt Quick to software rendering unless the environment names a backend or the folder
 * lists a renderD* entry.
 */
#include "platform/display/SceneBackend.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace vexa::platform {

bool SceneBackend::chooseForMachine(const QString& renderNodes) {
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return false;
    // Device nodes are not regular files, so QDir lists them only with the System filter.
    if (!QDir(renderNodes).entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files).isEmpty())
        return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
}

} // namespace vexa::platform
