#pragma once

#include "framework/Injector.h"
#include "lib/service/parse/IPacker.h"
#include "lib/service/parse/room/PackRoomOt_12.h"
#include "lib/service/parse/room/PackRoomOt_15.h"
#include "lib/service/parse/room/PackRoomOt_16.h"
#include "lib/service/parse/room/PackRoomOt_21.h"
#include "lib/service/parse/room/PackRoomOt_3.h"
#include "lib/service/parse/room/PackRoomOt_4.h"
#include "lib/service/parse/room/PackRoomOt_7.h"

#include <QStringList>

namespace vexa::lib {

// The room module's codec (module 2): the room requests out, the rooms, settings, groups and their
// users and files in.
class RoomPacker final : public fw::Actor, public IPacker {
public:
    // Protocol type 1, magic 8. A command without a layout gets an empty body; a record of the wrong
    // class for its command is refused (empty result).
    QByteArray pack(const PackCmdInVO& record) override;
    void unpack(ByteUnPackData& frame) override;

    // One body each, read from the reader's position; check the reader before using the result.
    PackRoomOt_3 initRoomData(ByteReader& in);
    PackRoomOt_4 getRoomList(ByteReader& in);
    PackRoomOt_7 changeSetting(ByteReader& in);
    PackRoomOt_12 readGroupData(ByteReader& in);
    PackRoomOt_15 deleteRoom(ByteReader& in);
    PackRoomOt_16 changeHosterNotify(ByteReader& in);
    PackRoomOt_21 createRoom(ByteReader& in);

    // "3|5|" gives 3 and 5: the text is cut at every bar and the last piece dropped, bar or not.
    static QStringList roomIdsFromText(const QString& text);
};

} // namespace vexa::lib
