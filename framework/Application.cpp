/*
 * Catches whatever an event handler throws and reports it as a fault, with the event counted as
 * not handled.
 */
#include "framework/Application.h"
#include "framework/Fault.h"

#include <QMetaEnum>

namespace vexa::fw {

Application::Application(int& argc, char** argv)
    : QGuiApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        // Null for a type without an enumerator, such as a registered user event; its number is
        // logged then.
        const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        const QString where = QStringLiteral("Qt event %1 to %2")
                                  .arg(type ? QString::fromLatin1(type) : QString::number(int(event->type())),
                                       QString::fromLatin1(receiver->metaObject()->className()));
        Fault::report(where, std::current_exception());
        return false;
    }
}

} // namespace vexa::fw
