/*
 * Checks, over a real event dispatcher and a view that merely records calls, that login, loading
 * and waiting events make the waiting mediator show or hide its view and announce the same state
 * on the bus. The rows of the event table run in order on one mediator, so state left by one row
 * is still there for the next. A second test drives the real spinner view directly, without a
 * mediator or a bus.
 */
#include "app/view/WaitingMediator.h"
#include "app/view/IWaitingView.h"
#include "app/view/WaitingView.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/LoadEvent.h"
#include "lib/events/LoginEvent.h"
#include "lib/events/WaitingViewEvent.h"

#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;

namespace {

// Logs calls by name in one list, so comparing it with a one-element list also catches a second
// call or an unexpected start or stop.
class FakeWaitingView : public app::IWaitingView {
public:
    void show() override { calls << "show"; }
    void hide() override { calls << "hide"; }
    void start() override { calls << "start"; }
    void stop() override { calls << "stop"; }
    QStringList calls;
};

TEST(WaitingMediator, EachTriggerShowsOrHidesAndTellsTheOthersEveryTime) {
    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    FakeWaitingView view;
    app::WaitingMediator mediator;
    mediator.attachContext(&injector, &bus);
    mediator.registerWith(&view);
    QStringList told;
    for (const QString& t : {WaitingViewEvent::TELL_OTHER_SHOW, WaitingViewEvent::TELL_OTHER_CLOSE})
        bus.addEventListener(t, [&](const fw::Event& e) { told << e.type(); });

    const struct {
        QString type;
        // Null means the view must not be called at all for this event.
        const char* call;
    } cases[] = {
        {LoginEvent::LOGIN_SUCCESSED, "hide"},
        {LoginEvent::LOGIN_SUCCESSED, "hide"},
        {WaitingViewEvent::SHOW_WAITING, "show"},
        {WaitingViewEvent::SHOW_WAITING, "show"},
        {FileLoadEvent::LOAD_IMAGE_COMPLETE, "hide"},
        {FileLoadEvent::LOAD_START, "show"},
        {FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE, "hide"},
        {FileLoadEvent::LOAD_START, "show"},
        {FileLoadEvent::CANCEL_LOADING, "hide"},
        {FileLoadEvent::LOAD_START, "show"},
        {LoadEvent::ERROR, "hide"},
        {FileLoadEvent::LOAD_PPT_COMPLETE, nullptr},
    };
    for (const auto& c : cases) {
        // Emptying both records here limits the checks to this row's own effects. The doubled rows
        // therefore prove that a repeated show or hide reaches the view again.
        view.calls.clear();
        told.clear();
        bus.dispatchEvent(fw::Event(c.type));
        if (!c.call) {
            EXPECT_TRUE(view.calls.isEmpty()) << c.type.toStdString();
            continue;
        }
        EXPECT_EQ(view.calls, QStringList{c.call}) << c.type.toStdString();
        EXPECT_EQ(told, QStringList{QString(c.call) == "show" ? WaitingViewEvent::TELL_OTHER_SHOW
                                                              : WaitingViewEvent::TELL_OTHER_CLOSE});
    }
    mediator.remove();
}

TEST(WaitingView, ASecondStartAddsNothingAndHideStops) {
    app::WaitingView spinner;
    int runningChanges = 0;
    QObject::connect(&spinner, &app::WaitingView::runningChanged, [&] { ++runningChanges; });
    spinner.show();
    // The spinner already runs here, so runningChanged must not fire again and the count stays at
    // 1.
    spinner.show();
    EXPECT_TRUE(spinner.running());
    EXPECT_EQ(runningChanges, 1);
    spinner.hide();
    EXPECT_FALSE(spinner.running());
    EXPECT_FALSE(spinner.shown());
    spinner.setRingColor(0xff0000);
    EXPECT_EQ(spinner.ringColor(), 0x888888u) << "drawn once with the colour it was made with";
    EXPECT_EQ(spinner.keptRingColor(), 0xff0000u);
}

} // namespace
