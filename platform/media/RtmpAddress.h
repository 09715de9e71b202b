#pragma once

#include <QString>
#include <QtGlobal>

namespace vexa::platform::media {

// A media server address "rtmp://host[:port]/app[/instance][?query]". The application named in
// the connect command is everything after the host, query included, as servers that take a ticket
// in the query expect.
struct RtmpAddress {
    QString host;
    quint16 port = 1935;
    QString app;
    QString tcUrl;

    bool isValid() const { return !host.isEmpty() && !app.isEmpty(); }
    static RtmpAddress parse(const QString& uri);
};

} // namespace vexa::platform::media
