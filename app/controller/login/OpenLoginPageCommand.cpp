/*
 * Puts the login screen over the content and starts the web page behind it. execute() first makes
 * sure some language texts are loaded, then adds a LoginPageView unless one is there already, and
 * finally initialises the web model and loads the address built by address().
 */
#include "app/controller/login/OpenLoginPageCommand.h"
#include "app/Mobile.h"
#include "app/controller/login/LanguageFile.h"
#include "app/model/IWebModel.h"
#include "app/utils/AppSettings.h"
#include "app/view/LoginPageView.h"
#include "lib/model/SystemModel.h"

namespace vexa::app {

QString OpenLoginPageCommand::address() {
    // The device information is fetched before operating_system is read in the next statement.
    lib::SystemModel::getDeviceInfo();
    // Only Android gets "aphone"; any other system, desktop included, is announced as "iphone".
    const QString platformWord = lib::SystemModel::operating_system == lib::SystemModel::SYS_ANDROID
                                     ? QStringLiteral("aphone")
                                     : QStringLiteral("iphone");
    return AppSettings::webServiceBase() + QStringLiteral("/app/home.do?v=") + Mobile::VERSION +
           QStringLiteral("&p=") + platformWord;
}

void OpenLoginPageCommand::resolve() {
    mobile_ = inject<Mobile>();
    webModel_ = inject<IWebModel>();
}

void OpenLoginPageCommand::execute() {
    // The page's own screen speaks the last class's language, or the system's before any class.
    if (!LanguageFile::loaded()) LanguageFile::load(LanguageFile::systemLanguage());
    auto root = mobile_;
    // Looks through the present views so that running the command again does not stack a second
    // login screen.
    bool covered = false;
    for (QQuickItem* view : root->contentGroup()->childItems())
        covered = covered || qobject_cast<LoginPageView*>(view);
    if (!covered) root->addView(new LoginPageView);

    const QString page = address();
    auto web = webModel_;
    // The web model is bound to the window before it is given a page to load.
    web->init(root->stage());
    web->load(page);
}

} // namespace vexa::app
