#pragma once

#include <QString>
#include <QStringList>

namespace vexa::lib {

class StringUtil {
public:
    // Blank, tab, line feed, carriage return.
    static inline const QString WHITESPACE = QStringLiteral(" \t\n\r");
    static inline const QStringList SMALL_WORDS = {
        QStringLiteral("a"),   QStringLiteral("an"),  QStringLiteral("and"), QStringLiteral("as"),
        QStringLiteral("at"),  QStringLiteral("but"), QStringLiteral("by"),  QStringLiteral("en"),
        QStringLiteral("for"), QStringLiteral("if"),  QStringLiteral("is"),  QStringLiteral("in"),
        QStringLiteral("of"),  QStringLiteral("on"),  QStringLiteral("or"),  QStringLiteral("the"),
        QStringLiteral("to"),  QStringLiteral("v"),   QStringLiteral("via"), QStringLiteral("vs")};

    // Number of non-overlapping matches of `pattern`, a regular expression; an invalid one gives 0.
    static int contains(const QString& text, const QString& pattern);
    // The trims take the characters literally, each one on its own.
    static QString trimLeft(const QString& text, const QString& characters = WHITESPACE);
    static QString trimRight(const QString& text, const QString& characters = WHITESPACE);
    static QString trim(const QString& text, const QString& characters = WHITESPACE);
    static QString removeExtraSpaces(const QString& text);
    static QString removeWhitespace(const QString& text);
    static QString remove(const QString& text, const QString& part);
    static QString replace(const QString& text, const QString& part, const QString& replacement);
    // A negative index counts from the end; past the end removeAt changes nothing and the other two
    // append.
    static QString removeAt(const QString& text, int index);
    static QString replaceAt(const QString& text, int index, const QString& replacement);
    static QString addAt(const QString& text, int index, const QString& insertion);
    static int getWordCount(const QString& text);
    static QString getUniqueCharacters(const QString& text);
    // From the last "." to the end, or a null text when there is no dot.
    static QString getExt(const QString& path);
};

} // namespace vexa::lib
