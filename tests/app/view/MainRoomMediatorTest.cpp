#include "app/view/MainRoomMediator.h"
#include "app/event/AlertViewEvent.h"
#include "app/view/IMainRoomView.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/utils/LanguageUtil.h"

#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <QDomDocument>
#include <gtest/gtest.h>
#include <ostream>

using namespace vexa;
using namespace vexa::lib;

namespace {

class FakeMainRoomView : public app::IMainRoomView {
public:
    void setBackground(const QString&) override {}
    void showAlert(const QString& t, const QString& text, const QStringList& labels) override {
        visible = true;
        title = t;
        depict = text;
        buttons = labels;
    }
    void closeAlert() override { visible = false; }
    void tap(int index) {
        viewEvents().dispatchEvent(app::AlertViewEvent(app::AlertViewEvent::BUTTON_TAP, index));
    }

    bool visible = false;
    QString title, depict;
    QStringList buttons;
};

void loadButtonTexts() {
    QDomDocument lan;
    lan.setContent(QStringLiteral(
        R"(<language><content id="6" str="确定"/><content id="8" str="取消"/><content id="9" str="关闭"/>
           <content id="10" str="同意"/><content id="11" str="拒绝"/><content id="23" str="否"/></language>)"));
    LanguageUtil::getInstance().initData(lan);
}

class MainRoomMediatorAlert : public testing::Test {
protected:
    MainRoomMediatorAlert() {
        loadButtonTexts();
        mediator.attachContext(&injector, &bus);
        mediator.registerWith(&view);
    }
    ~MainRoomMediatorAlert() override { mediator.remove(); }

    AlertVOPtr open(QList<AlertBtnVO> buttons, const QString& title = QStringLiteral("T"),
                    const QString& text = QStringLiteral("D")) {
        auto vo = std::make_shared<AlertVO>();
        vo->title = title;
        vo->depictStr = text;
        vo->typeArr = std::move(buttons);
        bus.dispatchEvent(AlertEvent(AlertEvent::OPEN, vo));
        return vo;
    }

    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    FakeMainRoomView view;
    app::MainRoomMediator mediator;
};

struct LabelCase {
    const char* name;
    QList<int> codes;
    QStringList labels;
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
};

class MainRoomMediatorLabels : public MainRoomMediatorAlert, public testing::WithParamInterface<LabelCase> {};

TEST_P(MainRoomMediatorLabels, LabelsButtonsByCode) {
    const auto& c = GetParam();
    QList<AlertBtnVO> buttons;
    for (int code : c.codes)
        buttons.append(AlertBtnVO(code));
    open(buttons, QStringLiteral("标题"), QStringLiteral("正文"));
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.title, QStringLiteral("标题"));
    EXPECT_EQ(view.depict, QStringLiteral("正文"));
    EXPECT_EQ(view.buttons, c.labels) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, MainRoomMediatorLabels,
                         testing::Values(LabelCase{"confirm and cancel", {2, 4}, {"确定", "取消"}},
                                         LabelCase{"close alone", {1}, {"关闭"}},
                                         LabelCase{"agree and refuse", {8, 16}, {"同意", "拒绝"}},
                                         LabelCase{"no alone", {32}, {"否"}},
                                         LabelCase{"a code without a label shows an empty one", {64}, {""}}));

TEST_F(MainRoomMediatorAlert, ATapRunsTheCallbackThenCloses) {
    QStringList trace;
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM,
                     [&] { trace << (view.visible ? "confirm while up" : "late"); }),
          AlertBtnVO(AlertConstants::BUTTON_CANCEL, [&] { trace << "cancel"; })});
    view.tap(0);
    EXPECT_EQ(trace, QStringList{"confirm while up"});
    EXPECT_FALSE(view.visible);

    open({AlertBtnVO(AlertConstants::NO_BUTTON)}); // no action: the tap only closes
    view.tap(0);
    EXPECT_FALSE(view.visible);
    view.tap(0); // nothing is up any more
    EXPECT_EQ(trace, QStringList{"confirm while up"});
}

TEST_F(MainRoomMediatorAlert, ANewerRequestReplacesTheAlertAndRemoveClosesIt) {
    int first = 0, second = 0;
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [&] { ++first; })}, QStringLiteral("one"));
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [&] { ++second; }),
          AlertBtnVO(AlertConstants::BUTTON_CANCEL)},
         QStringLiteral("two"));
    EXPECT_EQ(view.title, QStringLiteral("two"));
    view.tap(0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [&] { ++first; })});
    bus.dispatchEvent(AlertEvent(AlertEvent::CLOSE));
    EXPECT_FALSE(view.visible);
    view.tap(0);
    EXPECT_EQ(first, 0) << "a removed alert's buttons do nothing";
}

TEST_F(MainRoomMediatorAlert, AnActionThatOpensAnotherAlertKeepsItUp) {
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM,
                     [&] { open({AlertBtnVO(AlertConstants::BUTTON_CLOSE)}, "next"); })});
    view.tap(0);
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.title, QStringLiteral("next"));
    EXPECT_EQ(view.buttons, QStringList{"关闭"});
}

TEST_F(MainRoomMediatorAlert, OtherButtonCountsKeepTheRowAndTapsStayInRange) {
    open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM), AlertBtnVO(AlertConstants::BUTTON_CANCEL)});
    int runs = 0;
    open({AlertBtnVO(1, [&] { ++runs; }), AlertBtnVO(2, [&] { ++runs; }), AlertBtnVO(4, [&] { ++runs; })});
    EXPECT_EQ(view.buttons, (QStringList{"确定", "取消"}));
    view.tap(7);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(view.visible);

    open({});
    EXPECT_TRUE(view.visible);
    view.tap(0);
    EXPECT_FALSE(view.visible);
}

TEST_F(MainRoomMediatorAlert, HoldsTheAlertOnlyWhileItIsUp) {
    std::weak_ptr<AlertVO> held = open({AlertBtnVO(AlertConstants::BUTTON_CONFIRM)});
    EXPECT_FALSE(held.expired());
    view.tap(0);
    EXPECT_TRUE(held.expired()) << "a closed alert lets its raiser go";
}

} // namespace
