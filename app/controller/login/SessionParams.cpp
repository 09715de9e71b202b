/*
 * Turns QVariants of mixed type into ints and texts by fixed rules, so that a value means the same
 * whether it came as link text or as a JSON number. toInt() sends numbers and numeric texts
 * through wrap32(), and both decoded() and isAbsentOrEmpty() build on toText().
 */
#include "app/controller/login/SessionParams.h"

#include <QUrl>
#include <cmath>
#include <cstdint>

namespace vexa::app {

namespace {
// Keeps the low 32 bits as a signed number: 4294967297 gives 1, 3000000000 gives -1294967296 and
// -1.9 gives -1.
int wrap32(double number) {
    // NaN and infinity have no integer value, and casting them would be undefined.
    if (!std::isfinite(number)) return 0;
    const double cut = std::trunc(number);
    const double modulo = std::fmod(cut, 4294967296.0);
    // fmod keeps the sign of its input, so negatives are moved up into 0 to 4294967295 before the
    // unsigned cast: -1 becomes 4294967295, which reads back as -1.
    auto bits =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(modulo < 0 ? modulo + 4294967296.0 : modulo));
    return static_cast<std::int32_t>(bits);
}
} // namespace

int SessionParams::toInt(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return wrap32(value.toDouble());
    default:
        break;
    }
    // The whole trimmed text must be a number: " 12.9 " gives 12 and "1e3" gives 1000, but "12px"
    // gives 0.
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? wrap32(number) : 0;
}

QString SessionParams::toText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        // JSON numbers arrive as doubles. Whole ones are printed without exponent, so 1700000000.0
        // becomes the ten characters "1700000000" that asMilliseconds() counts.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e21)
            return QString::number(static_cast<qint64>(d));
        // Seventeen significant digits are enough to read the same double back.
        return QString::number(d, 'g', 17);
    }
    return value.toString();
}

QString SessionParams::decoded(const QVariant& value) {
    // Only %XX sequences are decoded; a "+" stays a plus sign.
    return QUrl::fromPercentEncoding(toText(value).toUtf8());
}

bool SessionParams::isAbsentOrEmpty(const QVariantMap& params, const QString& key) {
    // A null value counts as empty, while the number 0 becomes "0" and does not.
    return !params.contains(key) || toText(params.value(key)).isEmpty();
}

} // namespace vexa::app
