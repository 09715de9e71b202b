/*
 * Opens web addresses in the desktop's browser, behind the ISystemBrowser interface.
 */
#pragma once

#include "platform/net/ISystemBrowser.h"

namespace vexa::platform {

class DesktopBrowser final : public ISystemBrowser {
public:
    bool openUrl(const QUrl& url) override;
};

} // namespace vexa::platform
