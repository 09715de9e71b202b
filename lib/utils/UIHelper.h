#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace vexa::lib {

class UIHelper {
public:
    // Links in chat text: a scheme link or a "www." link. The hyphens in the classes are escaped so
    // that they stand for themselves; the pattern ignores case and is applied to every match.
    static inline const QRegularExpression URL_PATTERN = QRegularExpression(
        QStringLiteral(R"((((http|https|ftp|mms):\/\/([\w\-]+\.)+[\w\-:]+(\/[\w\-.?\/%+_#&=\*]*)?)|)"
                       R"((www\.([\w\-]+\.)+[\w\-:]+(\/[\w\-.?\/%+_#&@=\*]*)?)))"),
        QRegularExpression::CaseInsensitiveOption);

    // Appends to `out`, in order, the runs between matches (empty ones skipped) and the matches.
    static void getSplitsByRegExp(const QString& text, const QRegularExpression& pattern, QStringList& out);
    // The text without the line feeds and carriage returns at its end.
    static QString removeReturnCode(const QString& text);
};

} // namespace vexa::lib
