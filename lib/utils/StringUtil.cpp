/*
 * Text helpers without shared state that return a new text and leave the argument unchanged. The
 * trims are the base for collapsing blanks and counting words, and the three index-based edits
 * share one rule for turning an index into a position. Patterns are regular expressions only when
 * counting matches; elsewhere parts and characters are taken literally.
 */
#include "lib/utils/StringUtil.h"

#include <QRegularExpression>

namespace vexa::lib {

namespace {
// For "abc", -1 gives 2 and -5 is held at 0, the first character. An index past the end comes back
// unchanged, so callers must compare it with the size before they edit.
qsizetype position(const QString& text, int index) {
    if (index >= 0) return index;
    return std::max<qsizetype>(0, text.size() + index);
}
} // namespace

int StringUtil::contains(const QString& text, const QString& pattern) {
    const QRegularExpression re(pattern);
    if (!re.isValid()) return 0;
    int count = 0;
    // The iterator moves on in the loop header; "aa" in "aaaa" counts 2.
    for (auto it = re.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

// An empty character set trims nothing, and a text made up only of listed characters becomes
// empty.
QString StringUtil::trimLeft(const QString& text, const QString& characters) {
    qsizetype start = 0;
    while (start < text.size() && characters.contains(text.at(start)))
        ++start;
    return text.mid(start);
}

QString StringUtil::trimRight(const QString& text, const QString& characters) {
    qsizetype end = text.size();
    while (end > 0 && characters.contains(text.at(end - 1)))
        --end;
    return text.left(end);
}

QString StringUtil::trim(const QString& text, const QString& characters) {
    return trimLeft(trimRight(text, characters), characters);
}

// Only blanks are collapsed and trimmed; tabs and line breaks stay.
QString StringUtil::removeExtraSpaces(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral(" +"));
    return trim(QString(text).replace(blanks, QStringLiteral(" ")), QStringLiteral(" "));
}

QString StringUtil::removeWhitespace(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!WHITESPACE.contains(c)) out.append(c);
    return out;
}

QString StringUtil::remove(const QString& text, const QString& part) {
    return replace(text, part, QString());
}

QString StringUtil::replace(const QString& text, const QString& part, const QString& replacement) {
    // Qt finds an empty part around each character and would insert the replacement there, so it
    // is turned away first.
    if (part.isEmpty()) return text;
    return QString(text).replace(part, replacement);
}

// An empty text has no valid position and comes back as it is.
QString StringUtil::removeAt(const QString& text, int index) {
    const qsizetype at = position(text, index);
    if (at >= text.size()) return text;
    return QString(text).remove(at, 1);
}

QString StringUtil::replaceAt(const QString& text, int index, const QString& replacement) {
    const qsizetype at = position(text, index);
    if (at >= text.size()) return text + replacement;
    // One character goes out, but the replacement may have any length.
    return QString(text).replace(at, 1, replacement);
}

// Inserts before the indexed character: "X" at -1 in "abc" gives "abXc".
QString StringUtil::addAt(const QString& text, int index, const QString& insertion) {
    const qsizetype at = position(text, index);
    if (at >= text.size()) return text + insertion;
    return QString(text).insert(at, insertion);
}

int StringUtil::getWordCount(const QString& text) {
    // Runs of blanks must be collapsed first, because split keeps empty parts: "a  b" would
    // otherwise count 3 instead of 2.
    return int(removeExtraSpaces(trim(text)).split(QLatin1Char(' ')).size());
}

// Keeps the first occurrence of each character in order, with case respected: "banana" gives
// "ban".
QString StringUtil::getUniqueCharacters(const QString& text) {
    QString out;
    for (QChar c : text)
        if (!out.contains(c)) out.append(c);
    return out;
}

QString StringUtil::getExt(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return QString();
    // The dot is part of the result: "a.tar.gz" gives ".gz".
    return path.mid(dot);
}

} // namespace vexa::lib
