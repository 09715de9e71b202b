/*
 * Decides how the session begins: a started application either brings its parameters as an
 * argument or is sent to the login page. The decision falls in the invocation listener, so
 * execute() itself only registers it.
 */
#include "app/controller/login/CheckLoginCommand.h"
#include "app/controller/login/OpenLoginPageCommand.h"
#include "app/utils/InvocationUrl.h"
#include "framework/CommandMap.h"
#include "lib/events/LoginEvent.h"
#include "lib/model/SystemModel.h"
#include "lib/utils/Logger.h"
#include "platform/Invocation.h"

namespace vexa::app {

void CheckLoginCommand::resolve() {
    invocation_ = inject<platform::Invocation>();
}

void CheckLoginCommand::execute() {
    lib::SystemModel::getDeviceInfo();
    // The listener captures this, so the command is detained until release() at the listener's
    // end.
    detain();
    invocation_->setListener([this](const QString& argument) {
        invocation_->clearListener();
        if (argument.isEmpty()) {
            commandMap().execute<OpenLoginPageCommand>();
        } else {
            QVariantMap params = InvocationUrl::parse(argument);
            // The token is registered with the logger as a secret before the parameters travel on
            // in the login event.
            lib::Logger::addSecret(params.value(QStringLiteral("token")).toString());
            dispatch(lib::LoginEvent(lib::LoginEvent::LOGIN_WEB_COMPLETE, params));
        }
        release();
    });
}

} // namespace vexa::app
