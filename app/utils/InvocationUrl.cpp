#include "app/utils/InvocationUrl.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace vexa::app {

QVariantMap InvocationUrl::parse(const QString& argument) {
    QVariantMap params;
    const qsizetype start = argument.indexOf(SCHEME);
    if (start < 0) return params;
    QString query = argument.mid(start + SCHEME.size());
    // Only the text up to a second occurrence of the scheme counts.
    if (const qsizetype next = query.indexOf(SCHEME); next >= 0) query.truncate(next);
    for (const QString& pair : query.split(QLatin1Char('&'))) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0) {
            params.insert(pair, QVariant());
            continue;
        }
        // The value is everything after the first "=", so a Base64 token's padding or an address
        // with a query keeps its tail.
        params.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return params;
}

} // namespace vexa::app

namespace vexa::app {

InvocationUrl::Problem InvocationUrl::check(const QString& argument) {
    Problem problem;
    const QString scheme = SCHEME.left(SCHEME.indexOf(QLatin1Char(':')));
    if (!argument.startsWith(SCHEME)) {
        // "name:" at the start is another scheme; anything else is no link at all.
        static const QRegularExpression schemePart(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
        const QRegularExpressionMatch match = schemePart.match(argument);
        if (match.hasMatch() && match.captured(1) != scheme) {
            problem.kind = Problem::UnknownScheme;
            problem.scheme = match.captured(1).left(32);
        } else {
            problem.kind = Problem::Unparsable;
        }
        return problem;
    }
    const QString query = argument.mid(SCHEME.size());
    const QStringList pairs = query.split(QLatin1Char('&'));
    const bool pairsReadable = std::all_of(pairs.begin(), pairs.end(), [](const QString& pair) {
        return pair.isEmpty() || !pair.startsWith(QLatin1Char('='));
    });
    if (!query.contains(QLatin1Char('=')) || !pairsReadable) {
        problem.kind = Problem::Unparsable;
        return problem;
    }
    const QVariantMap params = parse(argument);
    auto given = [&](const char* key) {
        return !params.value(QLatin1String(key)).toString().trimmed().isEmpty();
    };
    for (const char* key : {"remote_url", "remote_port", "user_id", "token"})
        if (!given(key)) problem.missing << QLatin1String(key);
    if (given("remote_port")) {
        bool number = false;
        const int port = params.value(QStringLiteral("remote_port")).toString().trimmed().toInt(&number);
        if (!number || port < 1 || port > 65535) problem.missing << QStringLiteral("remote_port");
    }
    // The session may be named by its id or, failing that, by its name.
    if (!given("sessionId") && !given("sessionName")) problem.missing << QStringLiteral("sessionId");
    if (!problem.missing.isEmpty()) problem.kind = Problem::MissingKeys;
    return problem;
}

} // namespace vexa::app
