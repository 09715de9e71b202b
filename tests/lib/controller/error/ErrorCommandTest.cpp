/*
 * Runs error commands through a real command map and captures the alert each one opens. The
 * command stays detained while its alert waits for an answer, and is let go either by a button's
 * callback or by the alert being dropped. The captured alert is therefore part of the mechanism:
 * holding it keeps the question open.
 */
#include "lib/controller/error/ErrorCommand.h"
#include "lib/constants/AlertConstants.h"

#include "framework/CommandMap.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;

namespace {

int confirms = 0;
int cancels = 0;
int destroyed = 0;

// Counts the answers and the destruction, since the map creates the command and the tests hold no
// pointer to it.
struct CountingError : ErrorCommand {
    ~CountingError() override { ++destroyed; }
    void confirm() override { ++confirms; }
    void cancel() override { ++cancels; }
    QString msg() override { return QStringLiteral("counted"); }
};

class ErrorCommandRun : public testing::Test {
protected:
    ErrorCommandRun() {
        confirms = cancels = destroyed = 0;
        // Keeps a shared reference to the alert beyond the dispatch; without it the alert could
        // die at once and release the command unanswered.
        bus.addEventListener(AlertEvent::OPEN,
                             [this](const fw::Event& e) { shown = dynamic_cast<const AlertEvent&>(e).vo; });
    }
    // Runs while the members still exist, so work queued by a released command finishes before the
    // map and bus go.
    ~ErrorCommandRun() override { QCoreApplication::processEvents(); }

    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    fw::CommandMap map{bus, injector};
    AlertVOPtr shown;
};

TEST_F(ErrorCommandRun, BaseShowsTheDefaultAlert) {
    map.execute<ErrorCommand>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->depictStr, QStringLiteral("default error!"));
    EXPECT_TRUE(shown->title.isEmpty());
    EXPECT_EQ(shown->type, AlertConstants::REPEAT);
    EXPECT_TRUE(shown->closeIsShow);
    ASSERT_EQ(shown->typeArr.size(), 2);
    EXPECT_EQ(shown->typeArr[0].type(), AlertConstants::BUTTON_CONFIRM);
    EXPECT_EQ(shown->typeArr[1].type(), AlertConstants::BUTTON_CANCEL);
    EXPECT_EQ(map.detainedCount(), 1) << "waits for an answer";
    shown->typeArr[0].callBack()();
    EXPECT_EQ(map.detainedCount(), 0);
}

TEST_F(ErrorCommandRun, ATapRunsItsActionOnceAndLetsTheCommandGo) {
    map.execute<CountingError>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->depictStr, QStringLiteral("counted"));
    // A copy of the callback, kept so that it can be called again after the command is gone.
    auto cancel = shown->typeArr[1].callBack();
    cancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(map.detainedCount(), 0);
    // The release shows in detainedCount at once, but the destructor count is read only after the
    // event loop has had its turn.
    QCoreApplication::processEvents();
    EXPECT_EQ(destroyed, 1);
    cancel(); // a late second tap reaches nothing
    shown->typeArr[0].callBack()();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 0);
}

TEST_F(ErrorCommandRun, AnAlertDroppedUnansweredLetsTheCommandGo) {
    map.execute<CountingError>();
    EXPECT_EQ(map.detainedCount(), 1);
    // Gives up the test's reference to the alert; neither answer may run, yet the command must be
    // released.
    shown.reset(); // replaced or removed without a tap
    EXPECT_EQ(map.detainedCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(confirms + cancels, 0);
}

} // namespace
