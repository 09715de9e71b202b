#include "framework/MediatorMap.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "framework/View.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

using namespace vexa::fw;

namespace {

struct IPanel : virtual ViewFace {
    virtual void mark(const QString& text) = 0;
};
class Panel : public View, public IPanel {
public:
    void mark(const QString& text) override { marks << text; }
    QStringList marks;
};
class OtherPanel : public Panel {};

int registered = 0;
int removed = 0;

struct PanelMediator : MediatorOf<IPanel> {
    void onRegister() override {
        ++registered;
        addContextListener("paint", [this](const Event& e) { view().mark(e.type()); });
        forwardViewEvent("clicked");
    }
    void onRemove() override { ++removed; }
};

struct MediatorMapTest : testing::Test {
    QQuickWindow window;
    QQuickItem* root = new QQuickItem(window.contentItem());
    EventDispatcher bus;
    Injector injector{&bus};
    MediatorMap map{root, injector};
    void SetUp() override { registered = removed = 0; }
};

} // namespace

TEST_F(MediatorMapTest, MediatorComesWithTheViewAndGoesWithIt) {
    map.mapView<Panel, PanelMediator>();
    auto* panel = new Panel;
    EXPECT_FALSE(map.hasMediatorForView(panel));
    panel->setParentItem(root);
    ASSERT_TRUE(map.hasMediatorForView(panel));
    EXPECT_EQ(registered, 1);

    bus.dispatchEvent(Event("paint"));
    EXPECT_EQ(panel->marks, QStringList({"paint"}));

    int forwarded = 0;
    bus.addEventListener("clicked", [&](const Event&) { ++forwarded; });
    panel->viewEvents().dispatchEvent(Event("clicked"));
    EXPECT_EQ(forwarded, 1);

    panel->setParentItem(nullptr);
    EXPECT_FALSE(map.hasMediatorForView(panel));
    EXPECT_EQ(removed, 1);
    bus.dispatchEvent(Event("paint"));
    EXPECT_EQ(panel->marks.size(), 1) << "a removed mediator hears nothing";

    panel->setParentItem(root); // added again: a new mediator
    EXPECT_EQ(registered, 2);
    delete panel;
    EXPECT_EQ(map.mediatorCount(), 0);
}

TEST_F(MediatorMapTest, ViewsInsideAnAddedSubtreeAndExactClassOnly) {
    map.mapView<Panel, PanelMediator>();
    auto* container = new QQuickItem;
    auto* a = new Panel;
    auto* b = new Panel;
    auto* sub = new OtherPanel;
    a->setParentItem(container);
    b->setParentItem(container);
    sub->setParentItem(container);
    // Visual parents do not own their children: the container deletes them as their owner.
    for (QQuickItem* item :
         {static_cast<QQuickItem*>(a), static_cast<QQuickItem*>(b), static_cast<QQuickItem*>(sub)})
        item->setParent(container);
    container->setParentItem(root);
    EXPECT_TRUE(map.hasMediatorForView(a));
    EXPECT_TRUE(map.hasMediatorForView(b)) << "two views of one class get two mediators";
    EXPECT_FALSE(map.hasMediatorForView(sub)) << "a subclass of a mapped view is not mapped";
    delete container;
    EXPECT_EQ(map.mediatorCount(), 0);
}

TEST_F(MediatorMapTest, ViewsOutsideTheContextAreIgnored) {
    map.mapView<Panel, PanelMediator>();
    auto* panel = new Panel;
    panel->setParentItem(window.contentItem());
    EXPECT_FALSE(map.hasMediatorForView(panel));
    delete panel;
}

TEST_F(MediatorMapTest, AManuallyMappedMediator) {
    map.mapView<Panel, PanelMediator>(false, false);
    auto* panel = new Panel;
    panel->setParentItem(root);
    EXPECT_FALSE(map.hasMediatorForView(panel)) << "no automatic creation";
    Mediator* first = map.createMediator(panel);
    EXPECT_EQ(map.createMediator(panel), first) << "a second request returns the same mediator";
    panel->setParentItem(nullptr);
    panel->setParentItem(root);
    EXPECT_EQ(map.retrieveMediator(panel), first) << "no automatic removal";
    map.removeMediator(first);
    EXPECT_FALSE(map.hasMediatorForView(panel));
    EXPECT_EQ(removed, 1);
    EXPECT_NE(map.createMediator(panel), nullptr);
    EXPECT_EQ(registered, 2);
    delete panel;
}
