#include "lib/controller/LibBootstrapClasses.h"
#include "lib/model/CamModel.h"
#include "lib/model/HLSModel.h"
#include "lib/model/MicModel.h"
#include "lib/model/StreamModel.h"
#include "lib/service/http/HttpService.h"
#include "lib/service/parse/SCPacker.h"
#include "lib/service/parse/chat/ChatPacker.h"
#include "lib/service/parse/file/FilePacker.h"
#include "lib/service/parse/heart/HeartPacker.h"
#include "lib/service/parse/meeting/MeetingPacker.h"
#include "lib/service/parse/message/MessagePacker.h"
#include "lib/service/parse/paint/PaintPacker.h"
#include "lib/service/parse/room/RoomPacker.h"
#include "lib/service/parse/system/SystemPacker.h"
#include "lib/service/parse/user/UserPacker.h"
#include "lib/service/socket/SocketService.h"
#include "lib/service/stream/StreamService.h"

namespace vexa::lib {

// Services and protocol codecs, in table order; each is created on its first request.
void LibBootstrapClasses::run(fw::Injector& injector) {
    injector.mapSingletonOf<IStreamService, StreamService>();
    injector.mapSingletonOf<IStreamModel, StreamModel>();
    // The shared media file's player.
    injector.mapSingletonOf<IMediaStreamModel, HLSModel>();
    injector.mapSingletonOf<ICamModel, CamModel>();
    injector.mapSingletonOf<IMicMode, MicModel>();
    injector.mapSingletonOf<ISocketService, SocketService>();
    injector.mapSingletonOf<IHttpService, HttpService>();
    // The router is one object, found as IPacker and, by the socket service, by its class.
    injector.mapSingleton<SCPacker>();
    injector.mapFactory<IPacker>([](fw::Injector& in) { return in.getInstance<SCPacker>(); });
    injector.mapSingleton<ChatPacker>();
    injector.mapSingleton<MeetingPacker>();
    injector.mapSingleton<FilePacker>();
    injector.mapSingleton<RoomPacker>();
    injector.mapSingleton<PaintPacker>();
    injector.mapSingleton<UserPacker>();
    injector.mapSingleton<SystemPacker>();
    injector.mapSingleton<MessagePacker>();
    injector.mapSingleton<HeartPacker>();
}

} // namespace vexa::lib
