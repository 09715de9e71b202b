/*
 * Keeps the rooms as shared records and announces changes by events. Adding or deleting a single
 * room sends an event about that room first and then the whole list. Focus changes are written
 * into the stored record without an event, so holders of the same pointer see them directly.
 */
#include "lib/model/RoomModel.h"

#include "lib/constants/ClassroomConst.h"
#include "lib/constants/RoomConstants.h"
#include "lib/events/RoomModelEvent.h"
#include "lib/utils/Logger.h"

#include <QStringList>
#include <algorithm>

namespace vexa::lib {

void RoomModel::initRooms(const QList<RoomVOPtr>& rooms) {
    _rooms = rooms;
    // Nulls go before sorting, because the comparison and the later searches dereference the
    // entries.
    _rooms.removeAll(nullptr);
    std::stable_sort(_rooms.begin(), _rooms.end(),
                     [](const RoomVOPtr& a, const RoomVOPtr& b) { return a->roomId < b->roomId; });
    raiseRoomList();
}

void RoomModel::addRoom(RoomVOPtr room) {
    if (!room) return;
    // Joins at the end whatever its id, and the list is not sorted again.
    _rooms.append(room);
    RoomModelEvent added(RoomModelEvent::ADD_ROOM);
    added.room = room;
    dispatch(added);
    raiseRoomList();
}

void RoomModel::deleteRoom(int roomId) {
    RoomVOPtr removed;
    // Stops at index 1 to spare the first entry: with ids 1, 4, 7, deleting 4 takes index 1, while
    // deleting 1 finds nothing.
    for (qsizetype i = _rooms.size() - 1; i >= 1; --i) {
        if (_rooms.at(i)->roomId == roomId) {
            removed = _rooms.takeAt(i);
            break;
        }
    }
    QStringList left;
    for (const RoomVOPtr& room : std::as_const(_rooms))
        left.append(QString::number(room->roomId));
    Logger::log(QStringLiteral("RoomModel deleteRoom ") + QString::number(roomId) + QStringLiteral(" left:") +
                left.join(QLatin1Char(',')));

    RoomModelEvent deleted(RoomModelEvent::DELETE_ROOM);
    // Null when no room was removed; both events go out all the same.
    deleted.room = removed;
    dispatch(deleted);
    raiseRoomList();
}

void RoomModel::updateRoom(RoomVOPtr room) {
    if (!room) return;
    RoomVOPtr stored = getRoomById(room->roomId);
    if (!stored) {
        addRoom(room);
        return;
    }
    // The focus fields alone are taken over; the rest of the stored record stays.
    stored->focusNavigationTab = room->focusNavigationTab;
    stored->focusDocumentId = room->focusDocumentId;
    stored->focusDraftId = room->focusDraftId;
    stored->focusMediaId = room->focusMediaId;
    stored->focusUserId = room->focusUserId;
}

void RoomModel::deleteSmallRooms() {
    if (_rooms.size() > 1) _rooms.resize(1);
    raiseRoomList();
}

RoomVOPtr RoomModel::getRoomById(int roomId) const {
    for (const RoomVOPtr& room : _rooms)
        if (room->roomId == roomId) return room;
    return nullptr;
}

QList<RoomVOPtr> RoomModel::getSmallRooms() const {
    // The first entry is left out if it has the main room's id; otherwise the full list is
    // returned.
    if (!_rooms.isEmpty() && _rooms.first()->roomId == RoomConstants::MAIN_ROOM_ID) return _rooms.mid(1);
    return _rooms;
}

void RoomModel::setFocusUser(int roomId, int userId) {
    if (RoomVOPtr room = getRoomById(roomId)) room->focusUserId = userId;
}

void RoomModel::setFocusFile(int roomId, int fileId, const QString& kind) {
    RoomVOPtr room = getRoomById(roomId);
    if (!room) return;
    // A kind that is neither document nor blackboard sets the media focus.
    if (kind == ClassroomConst::FOCUS_FILE_TYPE_DOCUMENT)
        room->focusDocumentId = fileId;
    else if (kind == ClassroomConst::FOCUS_FILE_TYPE_BLACKBOARD)
        room->focusDraftId = fileId;
    else
        room->focusMediaId = fileId;
}

void RoomModel::raiseRoomList() {
    RoomModelEvent list(RoomModelEvent::UPDATE_ROOM_LIST);
    list.rooms = _rooms;
    dispatch(list);
}

} // namespace vexa::lib
