/*
 * Turns an address into a network URL, a path under the assets folder or a refusal with its
 * reason. resolve() settles the scheme first, and only an address without one goes on to be
 * cleaned and joined to assetsDir(). Nothing here checks that the resulting file exists.
 */
#include "platform/loader/AssetLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vexa::platform {

namespace {
QString& overrideDir() {
    static QString dir;
    return dir;
}
} // namespace

// The first non-empty source wins, the override before the environment. The folder is looked up
// anew on each call, so a changed override takes effect at once.
QString AssetLocator::assetsDir() {
    QString dir = overrideDir();
    if (dir.isEmpty()) dir = qEnvironmentVariable("VEXA_ASSETS");
    // An installed client finds its assets under its prefix's share/vexa-client (or, installed the old
    // way, beside the executable); the build tree has neither.
    if (dir.isEmpty() && QCoreApplication::instance()) {
        const QString bin = QCoreApplication::applicationDirPath();
        for (const QString& installed :
             {bin + QStringLiteral("/../share/vexa-client"), bin + QStringLiteral("/assets")})
            if (QFileInfo(installed).isDir()) {
                dir = installed;
                break;
            }
    }
#ifdef VEXA_ASSETS_DIR
    if (dir.isEmpty()) dir = QStringLiteral(VEXA_ASSETS_DIR);
#endif
    // resolve() compares paths as text, so the root must be absolute and free of ".." parts.
    return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
}

void AssetLocator::setAssetsDirOverride(const QString& dir) {
    overrideDir() = dir;
}

AssetLocator::Resolved AssetLocator::resolve(const QString& address) {
    Resolved r;
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) {
        r.reason = QStringLiteral("empty address");
        return r;
    }
    const QUrl url(trimmed);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (!url.isValid() || url.host().isEmpty()) {
            r.reason = QStringLiteral("malformed address");
            return r;
        }
        r.kind = Kind::Network;
        r.url = url;
        return r;
    }
    if (!scheme.isEmpty()) {
        r.reason = QStringLiteral("scheme not allowed: ") + scheme;
        return r;
    }

    // A local file has no use for a query (the "?ver=" cache breaker) or a fragment.
    QString path = trimmed.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    // Decoding comes after the query is cut, so "%3F" stays part of a file name, and before the
    // checks below, so "%2e%2e" is judged as "..". For example, "/assets/img/a%20b.png?ver=3" ends
    // as "img/a b.png".
    path = QUrl::fromPercentEncoding(path.toUtf8());
    if (path.contains(QChar(0)) || path.contains(QLatin1Char('\\'))) {
        r.reason = QStringLiteral("malformed path");
        return r;
    }
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (path == QLatin1String("assets")) path.clear();
    if (path.startsWith(QLatin1String("assets/"))) path.remove(0, 7);

    const QString root = assetsDir();
    const QString full = QDir::cleanPath(root + QLatin1Char('/') + path);
    // The added slash matters: with root "/srv/assets", the sibling "/srv/assets-old" would pass a
    // bare prefix test.
    if (full != root && !full.startsWith(root + QLatin1Char('/'))) {
        r.reason = QStringLiteral("path leaves the assets folder");
        return r;
    }
    r.kind = Kind::Local;
    r.localPath = full;
    return r;
}

} // namespace vexa::platform
