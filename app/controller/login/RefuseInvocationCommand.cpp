/*
 * Explains to the user why a class link was turned down and ends the program when they confirm.
 * InvocationUrl::check() classifies the link, and the resulting kind selects both the log line and
 * the alert text. execute() registers the token as a secret before it logs, and loads the link's
 * language before it looks up any text; both orders matter. reason() does its own check, so it can
 * be called with nothing but a link.
 */
#include "app/controller/login/RefuseInvocationCommand.h"
#include "app/controller/login/LanguageFile.h"
#include "app/utils/InvocationUrl.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/LoginEvent.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"

#include <QCoreApplication>

namespace vexa::app {

using namespace vexa::lib;

namespace {
// Ids in the language files; a language file that lacks one of them leaves that part of the alert
// without its wording.
constexpr int TITLE = 480101;
constexpr int UNKNOWN_SCHEME = 480102;
constexpr int UNPARSABLE = 480103;
constexpr int MISSING_KEYS = 480104;

// Never the link itself: it carries the login token.
QString logLine(const InvocationUrl::Problem& problem) {
    switch (problem.kind) {
    case InvocationUrl::Problem::UnknownScheme:
        return QStringLiteral("class link refused: unknown scheme \"%1\"").arg(problem.scheme);
    case InvocationUrl::Problem::Unparsable:
        return QStringLiteral("class link refused: not vexaapp:// followed by key=value pairs");
    case InvocationUrl::Problem::MissingKeys:
        return QStringLiteral("class link refused: no usable value for ") +
               problem.missing.join(QStringLiteral(", "));
    // A usable link has nothing to report and falls through to the empty text. With no default
    // case, the compiler can warn when a new kind is added.
    case InvocationUrl::Problem::None:
        break;
    }
    return {};
}
} // namespace

QString RefuseInvocationCommand::reason(const QString& link) {
    const InvocationUrl::Problem problem = InvocationUrl::check(link);
    const LanguageUtil& texts = LanguageUtil::getInstance();
    switch (problem.kind) {
    case InvocationUrl::Problem::UnknownScheme:
        // The language text carries the placeholder {X}, so each translation decides where the
        // scheme appears.
        return texts.getText(UNKNOWN_SCHEME).replace(QStringLiteral("{X}"), problem.scheme);
    case InvocationUrl::Problem::Unparsable:
        return texts.getText(UNPARSABLE);
    case InvocationUrl::Problem::MissingKeys:
        // The keys are joined into one list: if "token" and "mode" are missing, {X} becomes
        // "token, mode".
        return texts.getText(MISSING_KEYS)
            .replace(QStringLiteral("{X}"), problem.missing.join(QStringLiteral(", ")));
    case InvocationUrl::Problem::None:
        break;
    }
    return {};
}

void RefuseInvocationCommand::execute() {
    const QString link = event<LoginEvent>().param.value(QStringLiteral("link")).toString();
    const InvocationUrl::Problem problem = InvocationUrl::check(link);
    // A usable link ends here without a log line, a language change or an alert.
    if (problem.ok()) return;
    // A token in a refused link stays a secret too.
    const QVariantMap params = InvocationUrl::parse(link);
    // parse() is applied even though the link was refused, since a link with missing keys can
    // still hold a token.
    Logger::addSecret(params.value(QStringLiteral("token")).toString());
    Logger::error(QStringLiteral("invocation"), logLine(problem));

    // The class language, as far as the link can be read.
    LanguageFile::load(params.value(QStringLiteral("language_name")).toString());
    auto vo = std::make_shared<AlertVO>();
    vo->type = AlertConstants::GENERAL;
    // Without a close button, confirming is the way the alert offers to go on, and that ends the
    // program.
    vo->closeIsShow = false;
    // Title and reason come from the shared table, so they must be read after the language file is
    // loaded.
    vo->title = LanguageUtil::getInstance().getText(TITLE);
    vo->depictStr = reason(link);
    // exit() makes the event loop return with status 2, which lets a calling process tell a
    // refusal from a normal end.
    vo->typeArr = {AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [] { QCoreApplication::exit(EXIT_STATUS); })};
    dispatch(AlertEvent(AlertEvent::OPEN, vo));
}

} // namespace vexa::app
