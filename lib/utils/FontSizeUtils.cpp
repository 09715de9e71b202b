/*
 * Tries sizes from 9 upward, so the smallest present decides: with 12 and 16, only the 12s become
 * 24.
 */
#include "lib/utils/FontSizeUtils.h"

namespace vexa::lib {

QString FontSizeUtils::getFontSize(const QString& html) {
    for (int size = 9; size <= 19; ++size) {
        const QString attribute = QStringLiteral("size='%1'").arg(size);
        if (html.contains(attribute)) return QString(html).replace(attribute, QStringLiteral("size='24'"));
    }
    return html;
}

} // namespace vexa::lib
