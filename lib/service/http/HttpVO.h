#pragma once

#include "lib/events/http/HttpEvent.h"
#include "lib/utils/ClientConfig.h"

#include <QNetworkRequest>
#include <QString>
#include <QUrlQuery>
#include <QVariant>
#include <memory>
#include <optional>

namespace vexa::lib {

// One HTTP load: what to fetch, in which form, and the event to fill and raise when it is done.
class HttpVO {
public:
    QString url;
    std::optional<QUrlQuery> urlVariables;       // the GET request's query data
    QString dataFormat = QStringLiteral("text"); // "text" or "binary"
    QString id;
    HttpEventPtr completeEvent;
    HttpEventPtr progressEvent;             // never raised
    std::optional<QNetworkRequest> request; // loaded unchanged when given
    QVariant sendData;
    // A body larger than this fails the load; 0 takes the configured cap of the data format (text
    // is a profile, bytes are a photo).
    qint64 maxBytes = 0;

    bool binary() const { return dataFormat == QStringLiteral("binary"); }
    qint64 byteCap() const {
        return maxBytes > 0 ? maxBytes : (binary() ? ClientConfig::photoBytes : ClientConfig::profileBytes);
    }

    // The address with one more query item: after "?" when it has no query yet, else after "&".
    static QString withQueryItem(const QString& address, const QString& name, const QString& value) {
        const QString item = name + QLatin1Char('=') + value;
        if (address.contains(QLatin1Char('?')))
            return address.endsWith(QLatin1Char('?')) || address.endsWith(QLatin1Char('&'))
                       ? address + item
                       : address + QLatin1Char('&') + item;
        return address + QLatin1Char('?') + item;
    }
};

using HttpVOPtr = std::shared_ptr<HttpVO>;

} // namespace vexa::lib

Q_DECLARE_METATYPE(vexa::lib::HttpVOPtr)
