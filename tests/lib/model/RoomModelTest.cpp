/*
 * Exercises the room list through its interface and, in a last test without a bus, the settings
 * kept per room. Small helpers build rooms from an id and reduce a list to its ids, so that order
 * can be compared directly. A recorder on the session's bus collects the add, delete and list
 * events; tests clear it after their set-up so that what it then holds comes from the calls being
 * checked. State is read back through the model's getters.
 */
#include "lib/model/RoomModel.h"
#include "lib/events/RoomModelEvent.h"
#include "lib/model/RoomSettingModel.h"

#include "support/SessionContext.h"

#include <gtest/gtest.h>

using namespace vexa::lib;
using vexa::test::EventRecorder;
using vexa::test::SessionContext;

namespace {

// The name follows from the id, so room(1) is called "r1"; the update test relies on this to see
// that the name was left alone.
RoomVOPtr room(int id) {
    auto r = std::make_shared<RoomVO>();
    r->roomId = id;
    r->roomName = QStringLiteral("r") + QString::number(id);
    return r;
}

QList<int> ids(const QList<RoomVOPtr>& rooms) {
    QList<int> out;
    for (const auto& r : rooms)
        out.append(r->roomId);
    return out;
}

class RoomModelTest : public testing::Test {
protected:
    RoomModelTest() {
        ctx.injector.mapSingletonOf<IRoomModel, RoomModel>();
        model = ctx.injector.getInstance<IRoomModel>();
    }
    SessionContext ctx;
    std::shared_ptr<IRoomModel> model;
    // Declared after ctx because it listens on that context's bus, which has to exist first and is
    // destroyed later.
    EventRecorder heard{
        ctx.bus, {RoomModelEvent::ADD_ROOM, RoomModelEvent::DELETE_ROOM, RoomModelEvent::UPDATE_ROOM_LIST}};
};

} // namespace

TEST_F(RoomModelTest, InitSortsNumericallyAndLaterRoomsAreAppended) {
    model->initRooms({room(3), room(1), room(12), room(2)});
    // Compared as text, 12 would come before 2; the order 1, 2, 3, 12 shows that ids are compared
    // as numbers.
    EXPECT_EQ(ids(model->getAllRoom()), (QList<int>{1, 2, 3, 12}));
    EXPECT_EQ(heard.types(), QStringList{RoomModelEvent::UPDATE_ROOM_LIST});
    EXPECT_EQ(ids(heard.last<RoomModelEvent>(RoomModelEvent::UPDATE_ROOM_LIST)->rooms),
              (QList<int>{1, 2, 3, 12}));

    heard.clear();
    model->addRoom(room(0));
    // Room 0 would come first in a sorted list. It stands last because addRoom appends and does
    // not sort again.
    EXPECT_EQ(ids(model->getAllRoom()), (QList<int>{1, 2, 3, 12, 0}));
    EXPECT_EQ(heard.types(), (QStringList{RoomModelEvent::ADD_ROOM, RoomModelEvent::UPDATE_ROOM_LIST}));
    EXPECT_EQ(heard.last<RoomModelEvent>(RoomModelEvent::ADD_ROOM)->room->roomId, 0);
    EXPECT_EQ(model->getRoomsNum(), 5);
}

TEST_F(RoomModelTest, DeleteNeverRemovesTheFirstEntryAndAlwaysAnnounces) {
    model->initRooms({room(1), room(2), room(3)});
    heard.clear();
    // Room 1 is the first entry and room 9 does not exist. Both calls leave the list alone yet
    // raise DELETE_ROOM with a null room, so a listener has to check the pointer before using it.
    model->deleteRoom(1);
    model->deleteRoom(9);
    EXPECT_EQ(ids(model->getAllRoom()), (QList<int>{1, 2, 3}));
    const auto nothing = heard.all<RoomModelEvent>(RoomModelEvent::DELETE_ROOM);
    ASSERT_EQ(nothing.size(), 2u);
    EXPECT_EQ(nothing[0]->room, nullptr);
    EXPECT_EQ(nothing[1]->room, nullptr);

    heard.clear();
    model->deleteRoom(2);
    EXPECT_EQ(ids(model->getAllRoom()), (QList<int>{1, 3}));
    EXPECT_EQ(heard.types(), (QStringList{RoomModelEvent::DELETE_ROOM, RoomModelEvent::UPDATE_ROOM_LIST}));
    // After a real removal the event carries the removed room, which can no longer be fetched from
    // the model.
    EXPECT_EQ(heard.last<RoomModelEvent>(RoomModelEvent::DELETE_ROOM)->room->roomId, 2);
}

TEST_F(RoomModelTest, UpdateCopiesOnlyTheFocusOfAKnownRoomSilently) {
    model->initRooms({room(1)});
    heard.clear();
    auto change = room(1);
    change->roomName = QStringLiteral("other");
    change->hosterId = 5;
    change->focusNavigationTab = 2;
    change->focusDocumentId = 11;
    change->focusDraftId = 12;
    change->focusMediaId = 13;
    change->focusUserId = 14;
    model->updateRoom(change);
    const RoomVOPtr stored = model->getRoomById(1);
    // The values are copied into the stored room and the caller's object is not adopted, so
    // pointers obtained earlier stay current and later edits to the argument have no effect.
    EXPECT_NE(stored, change);
    EXPECT_EQ(stored->roomName, QStringLiteral("r1"));
    EXPECT_EQ(stored->hosterId, 0);
    EXPECT_EQ((QList<int>{stored->focusNavigationTab, stored->focusDocumentId, stored->focusDraftId,
                          stored->focusMediaId, stored->focusUserId}),
              (QList<int>{2, 11, 12, 13, 14}));
    // No event goes out for a focus change, so code that shows the focus has to read it from the
    // room.
    EXPECT_TRUE(heard.events.empty());

    // An unknown id is handled like addRoom, with the same two events in the same order.
    model->updateRoom(room(7));
    EXPECT_EQ(heard.types(), (QStringList{RoomModelEvent::ADD_ROOM, RoomModelEvent::UPDATE_ROOM_LIST}));
    EXPECT_NE(model->getRoomById(7), nullptr);
}

TEST_F(RoomModelTest, SmallRoomsAndFocusSetters) {
    // With no rooms at all, both small-room calls find nothing to do and the list stays empty.
    model->initRooms({});
    EXPECT_TRUE(model->getSmallRooms().isEmpty());
    model->deleteSmallRooms();
    EXPECT_TRUE(model->getAllRoom().isEmpty());

    model->addRoom(room(4));
    model->addRoom(room(1));
    // getSmallRooms leaves out the first entry only if it is room 1, so 4 and 1 both count here.
    // deleteSmallRooms goes by position alone and keeps the first entry, room 4.
    EXPECT_EQ(ids(model->getSmallRooms()), (QList<int>{4, 1})); // first entry is not room 1
    model->deleteSmallRooms();
    EXPECT_EQ(ids(model->getAllRoom()), (QList<int>{4}));

    model->initRooms({room(1), room(2)});
    EXPECT_EQ(ids(model->getSmallRooms()), (QList<int>{2}));
    model->setFocusFile(2, 8, QStringLiteral("document"));
    model->setFocusFile(2, 9, QStringLiteral("blackBoard"));
    model->setFocusFile(2, 10, QStringLiteral("media"));
    // A word other than "document" and "blackBoard" sets the media focus, so this call replaces
    // the 10 from the line above with 11.
    model->setFocusFile(2, 11, QStringLiteral("anything"));
    model->setFocusUser(2, 33);
    // Unlike updateRoom, the focus setters ignore an unknown room and do not create it.
    model->setFocusUser(99, 33);
    const RoomVOPtr two = model->getRoomById(2);
    EXPECT_EQ(two->focusDocumentId, 8);
    EXPECT_EQ(two->focusDraftId, 9);
    EXPECT_EQ(two->focusMediaId, 11);
    EXPECT_EQ(two->focusUserId, 33);
    EXPECT_EQ(model->getRoomById(99), nullptr);
}

TEST(RoomSettingModel, StampsTheRoomIdAndReplacesByRoom) {
    RoomSettingModel model;
    auto first = std::make_shared<RoomSettingVO>();
    first->roomId = 9;
    // The id passed in wins over the one in the record: the 9 is overwritten with 3 in the
    // caller's own object.
    model.addRoomSetting(3, first);
    EXPECT_EQ(first->roomId, 3);
    EXPECT_EQ(model.getRoomSettingByRoomId(3), first);
    EXPECT_EQ(model.getRoomSettingByRoomId(4), nullptr);

    auto replacement = std::make_shared<RoomSettingVO>();
    replacement->roomId = 3;
    auto other = std::make_shared<RoomSettingVO>();
    other->roomId = 5;
    auto main = std::make_shared<RoomSettingVO>();
    main->roomId = 1;
    model.addRoomSetting(1, main);
    // Records in the list are filed under their own roomId. The list is merged in: 3 is replaced,
    // 5 is added and 1 is left as it was.
    model.initRoomsSetting({replacement, other});
    EXPECT_EQ(model.getRoomSettingByRoomId(3), replacement);
    EXPECT_EQ(model.getRoomSettingByRoomId(5), other);
    EXPECT_EQ(model.getRoomSettingByRoomId(1), main); // rooms missing from the list stay
}
