#pragma once

#include <QString>

namespace vexa::lib {

// Latin letters for Chinese text, for sorting and grouping names.
class ChineseToPingYin {
public:
    // The initial of each character of U+4E00..U+9FA5, every other character as it is, trimmed:
    // "张三" gives "ZS".
    static QString getChineseFirstPY(const QString& text);
    // GB2312 level-1 characters by their syllables, each behind a blank: "张三 ab" gives "zhang san ab".
    static QString toPinyin(const QString& text);
    // The first character of every blank-separated piece of `toPinyin`.
    static QString toJianPing(const QString& text);
    // Whether the last character is one that `toPinyin` passes through unchanged.
    static bool isEnKong1(const QString& text);

private:
    static QString Trim(const QString& text);
    static QString syllableOf(QChar c);
};

} // namespace vexa::lib
