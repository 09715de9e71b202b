#pragma once

#include <QVariantMap>

namespace vexa::app {

// Takes apart an invocation URL: "vexaapp://" directly followed by key=value pairs joined by "&".
// A pair without "=" gives its key with no value (a null QVariant); a key that comes again replaces
// the earlier value. Keys and values are taken unchanged: no decoding, no trimming.
struct InvocationUrl {
    static inline const QString SCHEME = QStringLiteral("vexaapp://");
    static QVariantMap parse(const QString& argument);
};

} // namespace vexa::app
