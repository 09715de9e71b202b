#include "app/controller/login/LanguageFile.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"
#include "platform/loader/AssetLocator.h"

#include <QDomDocument>
#include <QFile>
#include <QLocale>

namespace vexa::app {

namespace {
bool read(const QString& language) {
    // The name comes from the class link: the locator keeps it inside the assets folder.
    const auto where =
        platform::AssetLocator::resolve(QStringLiteral("assets/lan_") + language + QStringLiteral(".xml"));
    if (where.kind != platform::AssetLocator::Kind::Local) return false;
    QFile file(where.localPath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QDomDocument document;
    if (!document.setContent(&file)) return false;
    lib::LanguageUtil::getInstance().initData(document);
    return true;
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

QString LanguageFile::systemLanguage() {
    return QLocale::system().language() == QLocale::Chinese ? QStringLiteral("cn") : QStringLiteral("en");
}

} // namespace vexa::app
