/*
 * Checks how document content is scaled to its panel, using the real mediator, event bus and
 * command map with a fake panel. A test stores a content size in the UI model and announces it,
 * then has the panel report a layout. The resulting fit travels over the bus as a DOCUMENT_RESIZE
 * event, which the fixture records and the mediator applies to the panel. Other tests send events
 * straight to the bus to check early fits, closing and the paint page.
 */
#include "app/controller/file/FileContentAddFileViewComplete.h"
#include "app/event/DocumentContainerViewEvent.h"
#include "app/event/FileViewEvent.h"
#include "app/model/UIModel.h"
#include "app/view/DocumentContainerViewMediator.h"
#include "app/view/IDocumentContainerView.h"
#include "lib/events/FileEvent.h"
#include "lib/events/PaintEvent.h"

#include "framework/CommandMap.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

using namespace vexa;
using app::DocumentContainerViewEvent;
using app::FileViewEvent;

namespace {

class FakePanel final : public app::IDocumentContainerView {
public:
    void setSize(double w, double h, double s) override { applied = {w, h, s}; }
    void showFileBg() override { background = true; }
    void hideFileBg() override { background = false; }
    void setPaintPage(int f, int p) override {
        file = f;
        page = p;
    }
    double viewWidth() const override { return w; }
    double viewHeight() const override { return h; }
    int fileId() const override { return file; }
    // What the real panel does after a layout pass it did not cause.
    void laidOut() { emit notices.viewSizeUpdated(); }

    struct Fit {
        double w, h, scale;
        // Compares the doubles exactly, so the expected sizes and scales must be reproduced
        // without rounding differences.
        bool operator==(const Fit&) const = default;
    };
    // Stays empty until the first setSize, which lets a test tell "never fitted" from a fit with
    // scale 0.
    std::optional<Fit> applied;
    bool background = false;
    int file = 0, page = 0;
    double w = 400, h = 225;
};

class DocumentFit : public testing::Test {
protected:
    // The model, the command and the recording listener are in place before the mediator
    // registers, because registration already writes the panel's size to the model.
    DocumentFit() {
        injector.mapValue<app::IUIModel>(ui);
        commands.mapEvent<app::FileContentAddFileViewComplete, FileViewEvent>(FileViewEvent::UPDATE_W_H_INIT);
        bus.addEventListener(DocumentContainerViewEvent::DOCUMENT_RESIZE, [this](const fw::Event& e) {
            fits.append(static_cast<const DocumentContainerViewEvent&>(e));
        });
        mediator.attachContext(&injector, &bus);
        mediator.registerWith(&panel);
    }
    // Runs before any member is destroyed, so the mediator detaches while the panel, the bus and
    // the recorded list still exist.
    ~DocumentFit() override { mediator.remove(); }
    // The event carries no size, so the model must hold both values before it is dispatched.
    void content(double w, double h) {
        ui->setContentWidth(w);
        ui->setContentHeight(h);
        bus.dispatchEvent(FileViewEvent(FileViewEvent::CONTENT_W_H_INIT));
    }

    // The bus comes first because the injector and the command map are built on it; reverse
    // destruction also makes it the last of them to go.
    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    fw::CommandMap commands{bus, injector};
    std::shared_ptr<app::UIModel> ui = std::make_shared<app::UIModel>();
    FakePanel panel;
    app::DocumentContainerViewMediator mediator;
    QList<DocumentContainerViewEvent> fits;
};

struct FitCase {
    const char* name;
    double panelW, panelH, contentW, contentH;
    // An empty value differs from 0.0: content lacking a width or height raises no fit, while a
    // panel of size zero raises one with scale 0.
    std::optional<double> scale; // none: no fit is raised
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class DocumentFitRule : public DocumentFit, public testing::WithParamInterface<FitCase> {};

// The smaller of the two ratios wins. For 800 x 600 content in a 400 x 225 panel they are 0.5 and
// 0.375, so the scale is 0.375. The event and the panel receive the unscaled content size, with
// the scale beside it.
TEST_P(DocumentFitRule, TheContentIsScaledUniformlyToFitThePanel) {
    const FitCase& c = GetParam();
    panel.w = c.panelW;
    panel.h = c.panelH;
    content(c.contentW, c.contentH);
    panel.laidOut();
    // The panel's size reaches the model even in the rows where no fit follows.
    EXPECT_EQ(ui->fileViewWidth(), c.panelW);
    EXPECT_EQ(ui->fileViewHeight(), c.panelH);
    if (!c.scale) {
        EXPECT_TRUE(fits.isEmpty());
        EXPECT_FALSE(panel.applied);
        return;
    }
    ASSERT_EQ(fits.size(), 1);
    EXPECT_DOUBLE_EQ(fits[0].scale, *c.scale);
    EXPECT_EQ(fits[0].view_W, c.contentW);
    EXPECT_EQ(fits[0].view_H, c.contentH);
    EXPECT_EQ(panel.applied, (FakePanel::Fit{c.contentW, c.contentH, *c.scale}));
}

INSTANTIATE_TEST_SUITE_P(All, DocumentFitRule,
                         testing::Values(FitCase{"down to the height", 400, 225, 800, 600, 0.375},
                                         FitCase{"up by the width", 800, 900, 400, 300, 2.0},
                                         FitCase{"equal shape", 400, 300, 800, 600, 0.5},
                                         FitCase{"content without width", 400, 300, 0, 600, std::nullopt},
                                         FitCase{"content without height", 400, 300, 800, 0, std::nullopt},
                                         FitCase{"panel without size", 0, 0, 800, 600, 0.0}));

// The same event is sent twice, and only the one after a content size is applied. Its arguments
// start with the scale, whereas Fit ends with it.
TEST_F(DocumentFit, FitsBeforeTheFirstContentSizeAreIgnored) {
    EXPECT_EQ(ui->fileViewWidth(), 400) << "written at registration";
    bus.dispatchEvent(DocumentContainerViewEvent(DocumentContainerViewEvent::DOCUMENT_RESIZE, 2, 10, 10));
    EXPECT_FALSE(panel.applied);
    content(800, 600);
    EXPECT_TRUE(panel.background);
    bus.dispatchEvent(DocumentContainerViewEvent(DocumentContainerViewEvent::DOCUMENT_RESIZE, 2, 10, 10));
    EXPECT_EQ(panel.applied, (FakePanel::Fit{10, 10, 2}));
}

// Closing keeps the content size: the later layout gives 1600 / 800 = 900 / 600 = 1.5. Expecting a
// single fit also shows that announcing the content raised none by itself.
TEST_F(DocumentFit, ACloseHidesTheBackgroundAndALaterLayoutFitsTheLastContentAgain) {
    content(800, 600);
    lib::FileEvent close(lib::FileEvent::CLOSE);
    bus.dispatchEvent(close);
    EXPECT_FALSE(panel.background);
    panel.w = 1600;
    panel.h = 900;
    panel.laidOut();
    ASSERT_EQ(fits.size(), 1);
    EXPECT_DOUBLE_EQ(fits[0].scale, 1.5);
}

TEST_F(DocumentFit, TheDocumentLayerTakesThePageOfTheDocumentOpened) {
    bus.dispatchEvent(lib::PaintEvent::of(lib::PaintEvent::SET_PAINT_PAGE_INDEX, 42, 3));
    EXPECT_EQ(panel.file, 42);
    EXPECT_EQ(panel.page, 3);
}

} // namespace
