/*
 * Drives the mediator map with real Qt Quick items: a view entering the tree under root gets a
 * mediator, and leaving or dying takes it away. Calls flow both ways through that mediator, from
 * context events into the view's marks and from the view's signal onto the bus. Because mediators
 * and views may be gone when a test looks, the evidence is kept in namespace-level counters and a
 * mark list, which the fixture resets before each test. The parameterized part crosses the ways a
 * view can end with automatic removal on and off.
 */
#include "framework/MediatorMap.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "framework/View.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <memory>
#include <ostream>

using namespace vexa::fw;

namespace {

// The signal sits in an object of its own because the view already derives from QObject through
// QQuickItem. Were the interface a QObject too, a class inheriting both would have two ambiguous
// QObject bases.
class PanelSignals : public QObject {
    Q_OBJECT
signals:
    void clicked(int times);
};
// The virtual base keeps a single ViewFace in a class that reaches it along more than one path.
struct IPanel : virtual ViewFace {
    virtual void mark(const QString& text) = 0;
    PanelSignals notices;
};
// Every mark any panel received, kept beyond the panels' lives.
QStringList allMarks;

class Panel : public View, public IPanel {
public:
    explicit Panel(QQuickItem* parent = nullptr)
        : View({}, parent) {}
    // Writes each mark twice: tests read marks while the panel lives and allMarks once it has been
    // deleted.
    void mark(const QString& text) override {
        marks << text;
        allMarks << text;
    }
    QStringList marks;
};
// Adds nothing but a distinct type, which is what the exact-class test needs.
class OtherPanel : public Panel {
public:
    using Panel::Panel;
};

// Global because the map creates the mediators itself, so a test has no object of its own to count
// in.
int registered = 0;
int removed = 0;

struct PanelMediator : MediatorOf<IPanel> {
    // Wires both directions. A "paint" event becomes a mark on the view, and clicked(n) becomes n
    // "clicked" events on the bus, so clicked(2) raises a bus counter by 2. Both lambdas reach the
    // view through this mediator, so neither may outlive its registration.
    void onRegister() override {
        ++registered;
        addContextListener("paint", [this](const Event& e) { view().mark(e.type()); });
        onView(view().notices, &PanelSignals::clicked, [this](int times) {
            // One event object serves all rounds; with times at zero or below nothing is
            // dispatched.
            Event clicked("clicked");
            for (int i = 0; i < times; ++i)
                dispatch(clicked);
        });
    }
    // Runs only while the view is whole: it calls into it.
    void onRemove() override {
        // The count shows that the hook ran, and the "left" mark shows that the view's override
        // could still be called at that moment.
        ++removed;
        view().mark("left");
    }
};

struct IRoomModel {
    virtual ~IRoomModel() = default;
};
// Needs a binding the tests do not make.
struct NeedyMediator : MediatorOf<IPanel> {
    // Throws MissingBinding when nothing is mapped, which stops the registration before
    // onRegister. Only the raw pointer is kept, so the bound object must outlive the mediator.
    void resolve() override { room = inject<IRoomModel>().get(); }
    void onRegister() override { ++registered; }
    IRoomModel* room = nullptr;
};

// Member order matters: the injector takes the bus and the map takes root and the injector, so
// each is declared after what it uses and destroyed before it. The window's content item owns
// root, hence no delete for it.
struct MediatorMapTest : testing::Test {
    QQuickWindow window;
    QQuickItem* root = new QQuickItem(window.contentItem());
    EventDispatcher bus;
    Injector injector{&bus};
    MediatorMap map{root, injector};
    void SetUp() override {
        // Globals survive from one test to the next; without the reset the exact counts would
        // depend on test order.
        registered = removed = 0;
        allMarks.clear();
    }
};

} // namespace

TEST_F(MediatorMapTest, MediatorComesWithTheViewAndGoesWithIt) {
    map.mapView<Panel, PanelMediator>();
    auto* panel = new Panel;
    // Without a parent item the panel is in no scene yet, so mapping its class alone creates
    // nothing.
    EXPECT_FALSE(map.hasMediatorForView(panel));
    panel->setParentItem(root);
    ASSERT_TRUE(map.hasMediatorForView(panel));
    EXPECT_EQ(registered, 1);

    bus.dispatchEvent(Event("paint"));
    EXPECT_EQ(panel->marks, QStringList({"paint"}));

    int forwarded = 0;
    bus.addEventListener("clicked", [&](const Event&) { ++forwarded; });
    emit panel->notices.clicked(2);
    EXPECT_EQ(forwarded, 2);

    // Leaving the scene leaves the panel object intact, so onRemove may still draw on it. The
    // panel then stays alive to show that neither the signal nor the bus reaches the old mediator.
    panel->setParentItem(nullptr);
    EXPECT_FALSE(map.hasMediatorForView(panel));
    EXPECT_EQ(removed, 1);
    emit panel->notices.clicked(1);
    EXPECT_EQ(forwarded, 2) << "a removed mediator hears no signal of the view";
    EXPECT_EQ(panel->marks, QStringList({"paint", "left"})) << "onRemove saw the whole view";
    bus.dispatchEvent(Event("paint"));
    EXPECT_EQ(panel->marks.size(), 2) << "a removed mediator hears nothing";

    panel->setParentItem(root); // added again: a new mediator
    EXPECT_EQ(registered, 2);
    // Goes from 2 to 3; a connection left over from the first mediator would make it 4.
    emit panel->notices.clicked(1);
    EXPECT_EQ(forwarded, 3) << "heard once, by the new mediator only";
    delete panel;
    EXPECT_EQ(map.mediatorCount(), 0);
}

TEST_F(MediatorMapTest, AViewMadeUnderAParentInTheSceneGetsItsMediatorOnceWhole) {
    map.mapView<Panel, PanelMediator>();
    // With the parent passed to the constructor, the item joins the scene while only its base part
    // exists. The mediator can't be registered against a half-built Panel, so its creation waits
    // for a posted event.
    auto* panel = new Panel(root);
    delete new Panel(root); // gone before it could enter: nothing registers for it
    // Delivers the postponed creation. Two panels were made but registered ends at 1, so the
    // deleted one left no pending work that touches it.
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(map.hasMediatorForView(panel));
    EXPECT_EQ(registered, 1);
    bus.dispatchEvent(Event("paint"));
    EXPECT_EQ(panel->marks, QStringList({"paint"}));
    delete panel;
    EXPECT_EQ(map.mediatorCount(), 0);
    EXPECT_EQ(removed, 0) << "a destroyed view is detached, not called into";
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
    // A single parent change brings three views into the scene, so the map has to find views below
    // the item that was added.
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
    // The content item is root's parent: the panel is in the same window but outside the subtree
    // the map watches.
    panel->setParentItem(window.contentItem());
    EXPECT_FALSE(map.hasMediatorForView(panel));
    delete panel;
}

TEST_F(MediatorMapTest, AManuallyMappedMediator) {
    // The flags are automatic creation and automatic removal, both off, so only explicit calls
    // change the mediator.
    map.mapView<Panel, PanelMediator>(false, false);
    auto* panel = new Panel;
    panel->setParentItem(root);
    EXPECT_FALSE(map.hasMediatorForView(panel)) << "no automatic creation";
    Mediator* first = map.createMediator(panel);
    EXPECT_EQ(map.createMediator(panel), first) << "a second request returns the same mediator";
    // With automatic removal on, this round trip would have ended the first mediator and its
    // pointer would no longer match.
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

namespace {

// How a view's life ends, and what its mediator must see of it.
enum class End { DeletedInScene, LeftThenDeleted, ParentDeleted };

// One row of the table: how the view ends, whether the map removes mediators by itself, and the
// state expected afterwards.
struct EndCase {
    const char* name;
    bool autoRemove;
    End end;
    int removedCalls;  // onRemove runs only while the view is whole
    int mediatorsLeft; // without automatic removal a detached mediator waits to be removed by hand
    QStringList marks; // what onRemove drew on the view
    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the parameter to the existing fixture, so every row gets a fresh window, bus and map.
struct ViewEnds : MediatorMapTest, testing::WithParamInterface<EndCase> {};

} // namespace

TEST_P(ViewEnds, AMediatorNeverCallsIntoAViewBeingDestroyed) {
    const EndCase& c = GetParam();
    map.mapView<Panel, PanelMediator>(true, c.autoRemove);
    auto* container = new QQuickItem(root);
    auto* panel = new Panel;
    // The container is both visual parent and owner, so the panel enters the scene through it and
    // is deleted with it.
    panel->setParentItem(container);
    panel->setParent(container);
    Mediator* mediator = map.retrieveMediator(panel);
    ASSERT_NE(mediator, nullptr);

    switch (c.end) {
    case End::DeletedInScene:
        delete panel;
        break;
    case End::LeftThenDeleted:
        panel->setParentItem(nullptr);
        delete panel;
        break;
    case End::ParentDeleted:
        delete container;
        // Nulled so that the delete at the end of the test does nothing in this case.
        container = nullptr;
        break;
    }
    EXPECT_EQ(removed, c.removedCalls);
    // Read from the global list because the panel no longer exists in any of the three cases.
    EXPECT_EQ(allMarks, c.marks);
    EXPECT_EQ(map.mediatorCount(), c.mediatorsLeft);
    EXPECT_EQ(bus.listenerCount("paint"), 0) << "its listeners went with the view";
    // A second "paint" after the view's death: a listener still attached would try to mark the
    // destroyed panel, and the unchanged list shows none did.
    bus.dispatchEvent(Event("paint"));
    EXPECT_EQ(allMarks, c.marks);

    if (c.mediatorsLeft == 1) {
        EXPECT_EQ(mediator->viewItem(), nullptr);
        EXPECT_EQ(mediator->viewFace(), nullptr);
        // A detached mediator answers null for its item and face, while the typed accessor, which
        // returns a reference, has to throw.
        EXPECT_THROW(static_cast<PanelMediator*>(mediator)->view(), std::logic_error);
        auto* fresh = new Panel; // a new view never inherits the detached mediator
        fresh->setParentItem(root);
        Mediator* freshMediator = map.retrieveMediator(fresh);
        EXPECT_NE(freshMediator, mediator);
        // Deleting the view detaches its mediator too, as automatic removal is off, so two entries
        // remain to be removed by hand.
        delete fresh;
        map.removeMediator(freshMediator);
        map.removeMediator(mediator);
        EXPECT_EQ(removed, c.removedCalls) << "a detached mediator is dropped without onRemove";
    }
    EXPECT_EQ(map.mediatorCount(), 0);
    delete container;
}

// Rows differ by whether the view leaves before its own destructor runs. Deleted in the scene, the
// Panel part is already gone when the item leaves, hence 0 calls and no mark. When the parent
// dies, QQuickItem's destructor first releases its visual children and QObject's then deletes
// them, so the panel leaves whole: 1 call and "left". With automatic removal off, every ending
// gives 0 calls and 1 waiting mediator.
INSTANTIATE_TEST_SUITE_P(
    All, ViewEnds,
    testing::Values(
        EndCase{"deleted in the scene: detached and dropped", true, End::DeletedInScene, 0, 0, {}},
        EndCase{"left, then deleted: removed while whole", true, End::LeftThenDeleted, 1, 0, {"left"}},
        EndCase{"its parent deleted: it leaves whole first", true, End::ParentDeleted, 1, 0, {"left"}},
        EndCase{"no automatic removal, deleted in the scene", false, End::DeletedInScene, 0, 1, {}},
        EndCase{"no automatic removal, left then deleted", false, End::LeftThenDeleted, 0, 1, {}},
        EndCase{"no automatic removal, its parent deleted", false, End::ParentDeleted, 0, 1, {}}));

TEST_F(MediatorMapTest, AMediatorWithoutItsCollaboratorFailsAtRegistrationNamingIt) {
    map.mapView<Panel, NeedyMediator>(/*autoCreate*/ false);
    // A stack object with an owner works here because it is destroyed before root and takes itself
    // off root's child list.
    Panel byHand(root);
    try {
        // Creation by hand lets the exception reach the caller, and the failed mediator must not
        // stay in the map.
        map.createMediator(&byHand);
        ADD_FAILURE() << "registered without its collaborator";
    } catch (const MissingBinding& e) {
        EXPECT_NE(std::string(e.what()).find("IRoomModel"), std::string::npos) << e.what();
    }
    EXPECT_EQ(registered, 0) << "onRegister never ran";
    EXPECT_EQ(map.mediatorCount(), 0);

    // Entering the scene logs the fault instead of throwing through Qt's item change.
    map.mapView<Panel, NeedyMediator>();
    auto panel = std::make_unique<Panel>();
    panel->setParentItem(root);
    EXPECT_FALSE(map.hasMediatorForView(panel.get()));

    // The mapping of the view stays as it was; the binding is looked up when a mediator is made,
    // so the next panel to enter succeeds.
    injector.mapValue(std::make_shared<IRoomModel>());
    auto second = std::make_unique<Panel>();
    second->setParentItem(root);
    ASSERT_TRUE(map.hasMediatorForView(second.get()));
    EXPECT_EQ(registered, 1);
}

#include "MediatorMapTest.moc"
