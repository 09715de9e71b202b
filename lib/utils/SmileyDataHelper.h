#pragma once

#include "lib/chat/SmileyVO.h"

#include <QDomDocument>
#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>
#include <memory>

namespace vexa::lib {

// The process-wide smiley tables, built from the two smiley lists after the start-up batch. A code
// travels in chat text: a fixed prefix and the smiley's name.
class SmileyDataHelper {
public:
    using Table = QList<SmileyVOPtr>;

    // "发送表情：" and "发送魔法表情：".
    static inline const QString SMILEY_PREFIX = QStringLiteral(u"\u53D1\u9001\u8868\u60C5\uFF1A");
    static inline const QString MAGIC_PREFIX = QStringLiteral(u"\u53D1\u9001\u9B54\u6CD5\u8868\u60C5\uFF1A");

    static SmileyDataHelper& getInstance();

    // Keeps deep copies of both lists; the documents handed in are left untouched.
    void initData(const QDomDocument& smileyXml, const QDomDocument& magicXml);

    // Fresh tables from the kept lists; the code lists are appended to, never emptied.
    static void initSmileyDatas();
    static QString getMagicName(const QString& iconUrl);
    // Custom entries need a built table; before the first build they give nothing.
    static SmileyVOPtr addCustomSmileyData(const QImage& picture, const QString& code);
    static void addFailSmileyData(const QString& key);
    static void removeFailSmileyData(const QString& key);
    static void removeAllFailSmileyData();

    // Absent (null) until the first build. A rebuild makes new lists; holders keep the old ones.
    static inline std::shared_ptr<Table> smileyConfig;
    static inline std::shared_ptr<Table> magicSmileyConfig;
    static inline QStringList ids;
    static inline QStringList sysIds;
    static inline QStringList magicIds;
    static inline QImage failBitmapData;

    // Tests start from a fresh process state.
    static void resetForTest();

private:
    SmileyDataHelper() = default;

    static inline QDomDocument smileyXml_;
    static inline QDomDocument magicXml_;
    static inline std::shared_ptr<QHash<QString, SmileyVOPtr>> failMap_;
};

} // namespace vexa::lib
