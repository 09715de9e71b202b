#pragma once

#include "framework/Event.h"
#include "lib/events/ILoadEvent.h"

#include <QString>
#include <QUrlQuery>
#include <QVariant>
#include <memory>
#include <optional>

namespace vexa::lib {

// The base of the HTTP result events; its own type is the failure notice, whose sendData holds the
// failed request (a std::shared_ptr<HttpVO>).
class HttpEvent : public fw::EventOf<HttpEvent>, public ILoadEvent {
public:
    static inline const QString ERROR = QStringLiteral("com.talvor.events.http.HttpEvent.error");

    explicit HttpEvent(QString type = ERROR)
        : EventOf(std::move(type)) {}

    QVariant content() const override { return content_; }
    void setContent(const QVariant& content) override { content_ = content; }

    std::optional<QUrlQuery> urlVariables;
    QVariant sendData;

private:
    QVariant content_; // the loaded text (QString) or bytes (QByteArray)
};

using HttpEventPtr = std::shared_ptr<HttpEvent>;

} // namespace vexa::lib
