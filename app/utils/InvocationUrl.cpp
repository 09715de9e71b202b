#include "app/utils/InvocationUrl.h"

#include <QStringList>

namespace vexa::app {

QVariantMap InvocationUrl::parse(const QString& argument) {
    QVariantMap params;
    const int start = argument.indexOf(SCHEME);
    if (start < 0) return params;
    QString query = argument.mid(start + SCHEME.size());
    // Only the text up to a second occurrence of the scheme counts.
    if (const int next = query.indexOf(SCHEME); next >= 0) query.truncate(next);
    for (const QString& pair : query.split(QLatin1Char('&'))) {
        const int eq = pair.indexOf(QLatin1Char('='));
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
