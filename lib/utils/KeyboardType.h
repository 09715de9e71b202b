/*
 * Supplies the texts that KeyboardUtil::keyName returns and passes to its callback; the main
 * Return key and the keypad's Enter share one name.
 */
#pragma once

#include <QString>

namespace vexa::lib {

// Names of the released keys that `KeyboardUtil` reports.
class KeyboardType {
public:
    static inline const QString ENTER = QStringLiteral("com.talvor.utils.keyboard.KeyboardType.enter");
    static inline const QString TAB = QStringLiteral("com.talvor.utils.keyboard.KeyboardType.tab");
    static inline const QString ESC = QStringLiteral("com.talvor.utils.keyboard.KeyboardType.esc");
    static inline const QString DELETE = QStringLiteral("com.talvor.utils.keyboard.KeyboardType.delete");
};

} // namespace vexa::lib
