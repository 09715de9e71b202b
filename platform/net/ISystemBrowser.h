#pragma once

#include <QUrl>

namespace vexa::platform {

// Opens an address in the system's browser. Only http and https addresses are opened.
class ISystemBrowser {
public:
    virtual ~ISystemBrowser() = default;
    virtual bool openUrl(const QUrl& url) = 0;

    static bool isWebAddress(const QUrl& url) {
        return url.isValid() && !url.host().isEmpty() &&
               (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    }
};

} // namespace vexa::platform
