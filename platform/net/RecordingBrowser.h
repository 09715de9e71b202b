#pragma once

#include "platform/net/ISystemBrowser.h"

#include <QList>

namespace vexa::platform {

// Records the addresses it was asked to open, with the same refusal rule as the real one.
class RecordingBrowser final : public ISystemBrowser {
public:
    bool openUrl(const QUrl& url) override {
        if (!isWebAddress(url)) return false;
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

} // namespace vexa::platform
