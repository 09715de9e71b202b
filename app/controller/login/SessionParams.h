#pragma once

#include <QVariant>
#include <QVariantMap>

namespace vexa::app {

// The conversions the session parameters go through, whether they came from the invocation URL
// (all texts) or from the web page's JSON (texts, numbers, booleans).
struct SessionParams {
    // A number read from text or taken as is, cut towards zero and wrapped to 32 bits; anything that is
    // not a number gives 0.
    static int toInt(const QVariant& value);
    // The value as text; a number becomes its shortest decimal form; absent gives an empty text.
    static QString toText(const QVariant& value);
    // Percent-decoded as UTF-8.
    static QString decoded(const QVariant& value);
    // "true" when the key is present with an empty value or none.
    static bool isAbsentOrEmpty(const QVariantMap& params, const QString& key);
};

} // namespace vexa::app
