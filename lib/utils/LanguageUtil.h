#pragma once

#include <QDomDocument>
#include <QHash>
#include <QString>
#include <functional>
#include <map>

namespace vexa::lib {

// The shown texts by numeric id, from the language file of the session's language.
class LanguageUtil {
public:
    static LanguageUtil& getInstance();

    // Replaces the table with the document's rows (a later row of an id wins), then releases it.
    void initData(QDomDocument& document);
    // A null text when the table has no such id.
    QString getText(int id) const { return texts_.value(id); }

    // Told after every new table, so texts already shown can follow a new language.
    int addChangeListener(std::function<void()> listener);
    void removeChangeListener(int id);

private:
    LanguageUtil() = default;
    QHash<int, QString> texts_;
    std::map<int, std::function<void()>> listeners_;
    int nextListener_ = 1;
};

} // namespace vexa::lib
