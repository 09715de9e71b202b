/*
 * Finds and parses the XML language files in the assets folder by language name. load() puts a
 * whole file into the shared LanguageUtil table, while textOf() searches a private document and
 * leaves that table alone. Both fall back to "cn" when the wanted file can't be read, and textOf()
 * also does so when the text is missing.
 */
#include "app/controller/login/LanguageFile.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"
#include "platform/loader/AssetLocator.h"

#include <QDomDocument>
#include <QFile>
#include <QLocale>

namespace vexa::app {

namespace {
bool parse(const QString& language, QDomDocument& document) {
    // The name comes from the class link: the locator keeps it inside the assets folder.
    const auto where =
        platform::AssetLocator::resolve(QStringLiteral("assets/lan_") + language + QStringLiteral(".xml"));
    // A name that does not resolve to a local file counts as unreadable, which leads the callers
    // to their fallback.
    if (where.kind != platform::AssetLocator::Kind::Local) return false;
    QFile file(where.localPath);
    return file.open(QIODevice::ReadOnly) && document.setContent(&file);
}

bool read(const QString& language) {
    QDomDocument document;
    // The shared table is touched only after a successful parse, so a broken file leaves the
    // earlier texts in place.
    if (!parse(language, document)) return false;
    lib::LanguageUtil::getInstance().initData(document);
    return true;
}

// Searches the "content" elements in document order and returns the first match. Ids are compared
// as text: 6 matches id="6" but not id="06". An unknown id gives an empty text.
QString textIn(const QDomDocument& document, int id) {
    const QString key = QString::number(id);
    const QDomNodeList contents = document.elementsByTagName(QStringLiteral("content"));
    for (int i = 0; i < contents.size(); ++i) {
        const QDomElement content = contents.at(i).toElement();
        if (content.attribute(QStringLiteral("id")) == key) return content.attribute(QStringLiteral("str"));
    }
    return {};
}
} // namespace

bool LanguageFile::load(const QString& language) {
    if (!language.isEmpty() && read(language)) return true;
    if (read(QStringLiteral("cn"))) return true;
    lib::Logger::error(QStringLiteral("language"), QStringLiteral("no language file could be read"));
    return false;
}

bool LanguageFile::loaded() {
    // Text 6 labels the confirm button: every language file has it.
    return !lib::LanguageUtil::getInstance().getText(6).isEmpty();
}

QString LanguageFile::textOf(const QString& language, int id) {
    QDomDocument document;
    if (!language.isEmpty() && parse(language, document)) {
        QString text = textIn(document, id);
        // An empty text counts as missing, so an incomplete translation shows the "cn" wording
        // instead of a blank.
        if (!text.isEmpty()) return text;
    }
    return parse(QStringLiteral("cn"), document) ? textIn(document, id) : QString();
}

QString LanguageFile::systemLanguage() {
    // Every language other than Chinese leads to "en", so the result is one of just two names.
    return QLocale::system().language() == QLocale::Chinese ? QStringLiteral("cn") : QStringLiteral("en");
}

} // namespace vexa::app
