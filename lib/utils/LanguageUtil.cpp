/*
 * Loads id-to-text rows from an XML document and then tells the registered listeners. The new
 * table is in place before the first listener runs, so a listener can call getText at once.
 */
#include "lib/utils/LanguageUtil.h"

#include <QDomElement>

namespace vexa::lib {

LanguageUtil& LanguageUtil::getInstance() {
    static LanguageUtil instance;
    return instance;
}

void LanguageUtil::initData(QDomDocument& document) {
    QHash<int, QString> texts;
    const QDomElement root = document.documentElement();
    for (QDomElement e = root.firstChildElement(QStringLiteral("content")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("content"))) {
        bool ok = false;
        // An id of " 12 " reads as 12; one such as "12a" fails the conversion and its row is
        // skipped.
        const int id = e.attribute(QStringLiteral("id")).trimmed().toInt(&ok);
        if (ok) texts.insert(id, e.attribute(QStringLiteral("str")));
    }
    texts_ = std::move(texts);
    document.clear();
    // Because the round runs over a copy, a listener removed during it by another is still called
    // once.
    const auto listeners = listeners_; // a listener may remove itself
    for (const auto& [id, listener] : listeners)
        listener();
}

int LanguageUtil::addChangeListener(std::function<void()> listener) {
    const int id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void LanguageUtil::removeChangeListener(int id) {
    listeners_.erase(id);
}

} // namespace vexa::lib
