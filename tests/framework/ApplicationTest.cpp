/*
 * Checks that an exception thrown inside a QObject's event handler is caught and logged by the
 * application class, and that the events posted after it are still delivered.
 */
#include "framework/Application.h"
#include "support/QtMessageCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

using namespace vexa;

namespace {

// Throws from its event handler, as a broken slot or timer callback would.
class Breaking : public QObject {
public:
    int delivered = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        // The count goes up before the throw, so the failing event counts as delivered too and the
        // test expects 2, although only the second event returns normally.
        if (++delivered == 1) throw std::runtime_error("handler broke");
        return true;
    }
};

} // namespace

TEST(Application, AnExceptionBelowAnEventIsLoggedAndTheLoopGoesOn) {
    ASSERT_NE(dynamic_cast<fw::Application*>(QCoreApplication::instance()), nullptr)
        << "the tests run under the program's application class";
    test::QtMessageCapture messages;
    Breaking target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&target, QEvent::User);
    EXPECT_EQ(target.delivered, 2) << "the second event was still delivered";
    EXPECT_EQ(messages.count("fault in Qt event User to QObject: handler broke"), 1);
}
