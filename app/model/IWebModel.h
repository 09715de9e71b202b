#pragma once

#include <QString>

class QQuickWindow;

namespace vexa::app {

// The web login page: a new embedded view per init, loaded with an address.
class IWebModel {
public:
    virtual ~IWebModel() = default;
    virtual void init(QQuickWindow* stage) = 0;
    virtual void load(const QString& url) = 0;
};

} // namespace vexa::app
