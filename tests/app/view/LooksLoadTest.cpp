/*
 * Builds one view per table row, places it in a window that is never shown, and checks that its
 * look exists, that no load failure was reported and that the look is a child item of the view.
 * The QML engine and the failure handler are set through static calls on fw::View, so they are in
 * place before the view is built and are cleared once it is gone. Rows share nothing else, so a
 * broken look fails under its own name.
 */
#include "app/view/AlertView.h"
#include "app/view/CountingView.h"
#include "app/view/DocumentContainerView.h"
#include "app/view/LoadingView.h"
#include "app/view/MainRoomView.h"
#include "app/view/MarqueeView.h"
#include "app/view/MenuView.h"
#include "app/view/NoNetWorkAlert.h"
#include "app/view/PaintBackgroundView.h"
#include "app/view/TheVote.h"
#include "app/view/TopView.h"
#include "app/view/VideoView.h"
#include "app/view/WaitingView.h"
#include "app/view/chat/ChatInputView.h"
#include "app/view/chat/ChatOutputView.h"
#include "app/view/chat/ChatSmileView.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace vexa;

namespace {

// Every view with a look: each one must load with its view bound. A view added later joins the table.
struct LookCase {
    const char* name;
    // Returns a bare new object; the test takes ownership of it in a unique_ptr.
    std::function<fw::View*()> make;
    // googletest finds this by argument lookup and prints the name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

class LooksLoad : public testing::TestWithParam<LookCase> {};

TEST_P(LooksLoad, WithTheirViewAndWithoutErrors) {
    QQmlEngine engine;
    QStringList failures;
    fw::View::setQmlEngine(&engine);
    // The handler holds a reference to the local failures list, so it must be replaced before this
    // function returns.
    fw::View::setLookFailureHandler(
        [&](const QString& url, const QString& errors) { failures << url + errors; });
    {
        // The inner scope ends the view first and the window second, both while the engine and the
        // handler are still set.
        QQuickWindow window;
        window.resize(540, 960);
        std::unique_ptr<fw::View> view(GetParam().make());
        view->setParentItem(window.contentItem());
        EXPECT_NE(view->look(), nullptr);
        EXPECT_EQ(failures, QStringList{});
        // EXPECT_NE does not stop the test, so a null look still reaches this line and must not be
        // dereferenced.
        if (view->look()) EXPECT_EQ(view->look()->parentItem(), view.get());
    }
    fw::View::setLookFailureHandler({});
    fw::View::setQmlEngine(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    All, LooksLoad,
    testing::Values(LookCase{"LoadingView", [] { return new app::LoadingView; }},
                    LookCase{"MainRoomView", [] { return new app::MainRoomView; }},
                    LookCase{"AlertView", [] { return new app::AlertView; }},
                    LookCase{"MenuView", [] { return new app::MenuView; }},
                    LookCase{"TopView", [] { return new app::TopView; }},
                    LookCase{"WaitingView", [] { return new app::WaitingView; }},
                    LookCase{"NoNetWorkAlert", [] { return new app::NoNetWorkAlert; }},
                    LookCase{"DocumentContainerView", [] { return new app::DocumentContainerView; }},
                    LookCase{"PaintBackgroundView", [] { return new app::PaintBackgroundView; }},
                    LookCase{"ChatOutputView", [] { return new app::ChatOutputView; }},
                    LookCase{"ChatInputView", [] { return new app::ChatInputView; }},
                    LookCase{"ChatSmileView", [] { return new app::ChatSmileView; }},
                    LookCase{"VideoView", [] { return new app::VideoView; }},
                    LookCase{"CountingView", [] { return new app::CountingView; }},
                    LookCase{"MarqueeView", [] { return new app::MarqueeView; }},
                    LookCase{"TheVote", [] { return new app::TheVote; }}));

} // namespace
