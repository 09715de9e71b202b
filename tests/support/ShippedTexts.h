#pragma once

#include "lib/utils/LanguageUtil.h"
#include "lib/utils/TalvorStyle.h"

#include <QDomDocument>
#include <QFile>

namespace vexa::test {

// The shipped Chinese texts, which labels and notices are built from, and the default
// fonts (other tests choose fonts by language).
inline void loadShippedTexts() {
    lib::TalvorStyle::resetDefaults();
    QFile file(QStringLiteral(VEXA_SOURCE_DIR "/assets/lan_cn.xml"));
    if (!file.open(QIODevice::ReadOnly)) return;
    QDomDocument doc;
    doc.setContent(file.readAll());
    lib::LanguageUtil::getInstance().initData(doc);
}

} // namespace vexa::test
