/*
 * Cuts text into matched and unmatched pieces and trims line ends, without keeping any state.
 */
#include "lib/utils/UIHelper.h"

namespace vexa::lib {

void UIHelper::getSplitsByRegExp(const QString& text, const QRegularExpression& pattern, QStringList& out) {
    qsizetype from = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // An empty match would add nothing but an empty piece.
        if (match.capturedLength() == 0) continue;
        if (match.capturedStart() > from) out.append(text.mid(from, match.capturedStart() - from));
        out.append(match.captured());
        from = match.capturedEnd();
    }
    if (from < text.size()) out.append(text.mid(from));
}

// "a\nb\r\n" becomes "a\nb": breaks inside the text stay.
QString UIHelper::removeReturnCode(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == QLatin1Char('\n') || text.at(end - 1) == QLatin1Char('\r')))
        --end;
    return text.left(end);
}

} // namespace vexa::lib
