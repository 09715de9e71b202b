/*
 * Turns exceptions and mismatched event classes into critical log lines, and gives a thrown
 * WrongEventClass the same text as the logged one.
 */
#include "framework/Fault.h"
#include "framework/Event.h"
#include "framework/Injector.h"

#include <QLoggingCategory>

namespace vexa::fw {

namespace {
Q_LOGGING_CATEGORY(lcFault, "vexa.framework.fault")
}

void Fault::report(const QString& where, const std::exception_ptr& error) {
    QString what = QStringLiteral("unknown exception");
    try {
        // Rethrowing is the way to read the text; a null pointer or an exception outside
        // std::exception keeps the default.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
    }
    qCCritical(lcFault, "fault in %s: %s", qPrintable(where), qPrintable(what));
}

QString Fault::wrongEventText(const Event& event, const std::type_info& expected) {
    // Both names go into one arg() call, so a "%2" inside the first is not taken for a
    // placeholder.
    return QStringLiteral("event of class %1 where %2 was expected")
        .arg(QString::fromStdString(typeName(typeid(event))), QString::fromStdString(typeName(expected)));
}

void Fault::wrongEventClass(const Event& event, const std::type_info& expected) {
    qCCritical(lcFault, "fault in listener of %s: %s", qPrintable(event.type()),
               qPrintable(wrongEventText(event, expected)));
}

WrongEventClass::WrongEventClass(const Event& event, const std::type_info& expected)
    : std::logic_error(Fault::wrongEventText(event, expected).toStdString()) {}

} // namespace vexa::fw
