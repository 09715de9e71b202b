#include "lib/controller/LibBootstrapClasses.h"
#include "lib/service/parse/file/FilePacker.h"
#include "lib/service/parse/room/RoomPacker.h"
#include "lib/service/parse/user/UserPacker.h"

namespace vexa::lib {

void LibBootstrapClasses::run(fw::Injector& injector) {
    injector.mapSingleton<FilePacker>();
    injector.mapSingleton<RoomPacker>();
    injector.mapSingleton<UserPacker>();
}

} // namespace vexa::lib
