#pragma once

#include <QDomDocument>
#include <QHash>
#include <QString>

namespace vexa::lib {

// The shown texts by numeric id, from the language file of the session's language.
class LanguageUtil {
public:
    static LanguageUtil& getInstance();

    // Replaces the table with the document's rows (a later row of an id wins), then releases it.
    void initData(QDomDocument& document);
    // A null text when the table has no such id.
    QString getText(int id) const { return texts_.value(id); }

private:
    LanguageUtil() = default;
    QHash<int, QString> texts_;
};

} // namespace vexa::lib
