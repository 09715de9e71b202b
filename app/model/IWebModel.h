#pragma once

#include <QString>

class QQuickWindow;

namespace vexa::app {

// The web login page: a new embedded view per init, loaded with an address.
class IWebModel {
public:
    // Raised (as a LoginEvent without parameters) when the page cannot be reached: its load failed,
    // or it did not ask to be shown within UNREACHABLE_AFTER_MS of the load.
    static inline const QString WEBPAGE_UNREACHABLE = QStringLiteral("WebModel.webpageUnreachable");
    static constexpr int UNREACHABLE_AFTER_MS = 15000;

    virtual ~IWebModel() = default;
    virtual void init(QQuickWindow* stage) = 0;
    virtual void load(const QString& url) = 0;
};

} // namespace vexa::app
