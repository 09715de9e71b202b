/*
 * Passes a URL to the desktop's handler only if isWebAddress accepts it.
 */
#include "platform/net/DesktopBrowser.h"

#include <QDesktopServices>

namespace vexa::platform {

bool DesktopBrowser::openUrl(const QUrl& url) {
    return isWebAddress(url) && QDesktopServices::openUrl(url);
}

} // namespace vexa::platform
