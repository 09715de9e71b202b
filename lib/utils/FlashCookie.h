#pragma once

#include <QString>
#include <QVariant>

namespace vexa::lib {

// The local key-value store of a browser-hosted build. This client never opens it: until `init`,
// `contains` is false, `getValue` null and `setValue` drops the value.
class FlashCookie {
public:
    static inline const QString NAME = QStringLiteral("talvor_pc");
    static inline const QString USER_ID = QStringLiteral("userId");
    static inline const QString USER_LIST_BTN_STATUS = QStringLiteral("userListBtnStatus");
    static inline const QString USER_LIST_SORT_TYPE = QStringLiteral("userListSortType");
    static inline const QString AUDIO_SETTING = QStringLiteral("audioSetting");
    static constexpr int MEMORY_SIZE = 10000000;

    // Opens the store; it lives in memory only, as the platform has no persistent store.
    static void init();
    static bool isOpen();
    static bool isActive();

    static bool contains(const QString& key);
    static QVariant getValue(const QString& key);
    static void setValue(const QString& key, const QVariant& value);
    static void doFlush();
    static void removeAll();
    // The outcome of a deferred write: a failure empties the store.
    static void onWriteReport(bool succeeded);
};

} // namespace vexa::lib
