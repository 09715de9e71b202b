#pragma once

#include <QStringList>
#include <QVariantMap>

namespace vexa::app {

// Takes apart an invocation URL: "vexaapp://" directly followed by key=value pairs joined by "&".
// A pair without "=" gives its key with no value (a null QVariant); a key that comes again replaces
// the earlier value. Keys and values are taken unchanged: no decoding, no trimming.
struct InvocationUrl {
    static inline const QString SCHEME = QStringLiteral("vexaapp://");
    static QVariantMap parse(const QString& argument);

    // What makes a link unusable for joining a class, found before anything connects.
    struct Problem {
        enum Kind { None, UnknownScheme, Unparsable, MissingKeys };
        Kind kind = None;
        QString scheme;      // UnknownScheme: the link's own scheme (empty when it has none)
        QStringList missing; // MissingKeys: the keys without a usable value, in the link's terms
        bool ok() const { return kind == None; }
    };
    // A link must start with the client's scheme, hold key=value pairs, and give the classroom
    // server's address and port, the user, the token and the session.
    static Problem check(const QString& argument);
};

} // namespace vexa::app
