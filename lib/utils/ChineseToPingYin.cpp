/*
 * Converts Chinese text to Latin letters in two independent ways. Initials come straight from a
 * table indexed by Unicode code point. Full syllables go from Unicode to a GB2312 code and then to
 * the nearest syllable entry at or below it; the short form is cut from that result. Characters
 * that a table does not cover are kept as they are.
 */
#include "lib/utils/ChineseToPingYin.h"
#include "lib/utils/ChineseToPingYinTables.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace vexa::lib {

namespace {
using Tables = ChineseToPingYinTables;

// The characters `toPinyin` keeps as they are (besides letters and digits).
constexpr const char* passThroughMarks = " !@#$%^&*()_-+=|{[}]:;'<,>.?/";

// Both bounds are exclusive: 45217 is the first code accepted and 55291 the last.
constexpr int level1Low = 45216;  // codes above it
constexpr int level1High = 55292; // codes below it
constexpr int latinEnd = 0x530;

// Unicode code point to GB2312 code, built once from the two parallel texts.
const QHash<char16_t, int>& gbCodes() {
    // Built on the first call and then shared, so references and iterators into it stay valid.
    static const QHash<char16_t, int> table = [] {
        QHash<char16_t, int> out;
        const QList<QByteArray> unicode = QByteArray(Tables::UNICODE_CODES).split(',');
        const QList<QByteArray> gb = QByteArray(Tables::GB_CODES).split(',');
        // Pairs are matched by position, so the shorter text sets the limit and no index runs past
        // either list.
        const qsizetype n = std::min(unicode.size(), gb.size());
        out.reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            out.insert(char16_t(unicode[i].toInt(nullptr, 16)), gb[i].toInt(nullptr, 16));
        return out;
    }();
    return table;
}

bool passesThrough(QChar c) {
    const char16_t u = c.unicode();
    // Leaves only ASCII, so the narrowing to char below loses nothing.
    if (u >= 0x80) return false;
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return true;
    return std::strchr(passThroughMarks, char(u)) != nullptr;
}
} // namespace

QString ChineseToPingYin::Trim(const QString& text) {
    return text.trimmed();
}

QString ChineseToPingYin::getChineseFirstPY(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = c.unicode();
        if (code >= Tables::FIRST_CODE && code <= Tables::LAST_CODE)
            out.append(QLatin1Char(Tables::FIRST_LETTERS[code - Tables::FIRST_CODE]));
        else
            out.append(c);
    }
    return Trim(out);
}

QString ChineseToPingYin::syllableOf(QChar c) {
    if (c.unicode() < latinEnd) return QString(c);
    const auto it = gbCodes().constFind(c.unicode());
    if (it == gbCodes().cend()) return QString(c);
    const int code = *it;
    if (code <= level1Low || code >= level1High) return QString(c);
    const Tables::Syllable* begin = Tables::SYLLABLES;
    // One past the last entry, as the search needs.
    const Tables::Syllable* end = Tables::SYLLABLES + Tables::SYLLABLE_COUNT;
    // The greatest entry at or below the code: level 1 is ordered by reading.
    const auto after = std::upper_bound(begin, end, code,
                                        [](int value, const Tables::Syllable& s) { return value < s.code; });
    // The code lies before the first entry, so there is no entry to step back to.
    if (after == begin) return QString(c);
    return QString::fromLatin1((after - 1)->pinyin);
}

QString ChineseToPingYin::toPinyin(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (passesThrough(c)) {
            out.append(c);
        } else {
            // The blank goes in front only, so a letter right after a Chinese character joins its
            // syllable: "张a" gives "zhanga".
            out.append(QLatin1Char(' '));
            out.append(syllableOf(c));
        }
    }
    return Trim(out);
}

// "张三 ab" becomes "zhang san ab" and then "zsa". Skipping empty pieces matters because doubled
// blanks would otherwise leave a piece with no first character.
QString ChineseToPingYin::toJianPing(const QString& text) {
    QString out;
    const QStringList pieces = toPinyin(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& piece : pieces)
        out.append(piece.at(0));
    return out;
}

bool ChineseToPingYin::isEnKong1(const QString& text) {
    return !text.isEmpty() && passesThrough(text.back());
}

} // namespace vexa::lib
