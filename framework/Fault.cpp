#include "framework/Fault.h"

#include <QLoggingCategory>

namespace vexa::fw {

namespace {
Q_LOGGING_CATEGORY(lcFault, "vexa.framework.fault")
}

void Fault::report(const QString& where, const std::exception_ptr& error) {
    QString what = QStringLiteral("unknown exception");
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
    }
    qCCritical(lcFault, "fault in %s: %s", qPrintable(where), qPrintable(what));
}

} // namespace vexa::fw
