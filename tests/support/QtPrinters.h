/*
 * GoogleTest finds these overloads by argument type, so they stay in the global namespace beside
 * Qt's types.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <ostream>

// Readable failure messages for Qt values in tests.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}
inline void PrintTo(const QUrl& u, std::ostream* os) {
    *os << u.toString().toStdString();
}
