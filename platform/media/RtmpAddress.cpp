/*
 * Splits an rtmp URI into host, port and application; on a bad URI, scheme or port it returns
 * early with host and app empty, so isValid() is false.
 */
#include "platform/media/RtmpAddress.h"

#include <QUrl>

namespace vexa::platform::media {

RtmpAddress RtmpAddress::parse(const QString& uri) {
    RtmpAddress a;
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QStringLiteral("rtmp"), Qt::CaseInsensitive) != 0) return a;
    const int port = url.port(1935);
    if (port <= 0 || port > 65535) return a;
    a.host = url.host();
    a.port = quint16(port);
    // Slashes are trimmed before the query is joined on: "/live/" with query "k=1" gives
    // "live?k=1".
    QString path = url.path(QUrl::FullyEncoded);
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    while (path.endsWith(u'/'))
        path.chop(1);
    a.app = url.hasQuery() ? path + u'?' + url.query(QUrl::FullyEncoded) : path;
    a.tcUrl = uri;
    return a;
}

} // namespace vexa::platform::media
