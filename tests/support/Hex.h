#pragma once

#include <QByteArray>
#include <QString>

namespace vexa::test {

// "00 00 03e8 0a" -> bytes; blanks anywhere are ignored.
inline QByteArray fromHex(const char* text) {
    QByteArray digits(text);
    digits.replace(' ', "");
    return QByteArray::fromHex(digits);
}

inline QString toHex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' '));
}

} // namespace vexa::test
