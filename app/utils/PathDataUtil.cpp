/*
 * Turns an icon's path text into a painter path by splitting it at spaces and walking the words
 * once, each command letter pulling the numbers it needs. Nested outlines become holes under the
 * odd-even fill.
 */
#include "app/utils/PathDataUtil.h"

#include <QStringList>

namespace vexa::app {

QPainterPath PathDataUtil::toPainterPath(const QString& path) {
    QPainterPath out;
    out.setFillRule(Qt::OddEvenFill);
    const QStringList words = path.split(u' ', Qt::SkipEmptyParts);
    qsizetype at = 0;
    // Succeeds only when all count words parse; running out of words fails like a malformed
    // number.
    const auto numbers = [&](int count, QList<qreal>& into) {
        into.clear();
        for (int i = 0; i < count; ++i) {
            bool ok = false;
            const qreal v = at < words.size() ? words[at].toDouble(&ok) : 0;
            if (!ok) return false;
            into.append(v);
            ++at;
        }
        return true;
    };
    QList<qreal> n;
    while (at < words.size()) {
        const QString& op = words[at++];
        // A short command fails its own test, matches no other letter and so reaches the break,
        // keeping what was drawn before it.
        if (op == u"M" && numbers(2, n))
            out.moveTo(n[0], n[1]);
        else if (op == u"L" && numbers(2, n))
            out.lineTo(n[0], n[1]);
        else if (op == u"C" && numbers(6, n))
            out.cubicTo(n[0], n[1], n[2], n[3], n[4], n[5]);
        else if (op == u"Z")
            out.closeSubpath();
        else
            break;
    }
    return out;
}

} // namespace vexa::app
