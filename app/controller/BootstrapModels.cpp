/*
 * Binds the model interfaces to their classes on the injector, so other code asks for an interface
 * and need not name the class behind it. TC4MBContext runs this after the shared values and the
 * service bindings and before the views and commands. Its overrides are applied after all five
 * bootstraps, so a test can still replace what is bound here.
 */
#include "app/controller/BootstrapModels.h"
#include "app/model/UIModel.h"
#include "app/model/WebModel.h"
#include "lib/file/FileModel.h"
#include "lib/model/HeartBeatModel.h"
#include "lib/model/ImageCacheModel.h"
#include "lib/model/MeetingModel.h"
#include "lib/model/MessageModel.h"
#include "lib/model/ResModel.h"
#include "lib/model/RoomModel.h"
#include "lib/model/RoomSettingModel.h"
#include "lib/model/SettingModel.h"
#include "lib/model/SystemModel.h"
#include "lib/model/UserModel.h"
#include "lib/paint/PaintModel.h"

namespace vexa::app {

// Model single instances, in table order; each is created on its first request.
void BootstrapModels::run(fw::Injector& injector) {
    injector.mapSingletonOf<IWebModel, WebModel>();
    injector.mapSingletonOf<lib::IMeetingModel, lib::MeetingModel>();
    injector.mapSingletonOf<lib::IUserModel, lib::UserModel>();
    injector.mapSingletonOf<lib::IResModel, lib::ResModel>();
    injector.mapSingletonOf<lib::ISystemModel, lib::SystemModel>();
    injector.mapSingletonOf<lib::ISettingModel, lib::SettingModel>();
    // Requests must name the interface exactly as spelled here, IHeatBeatModel, because the
    // binding is looked up by that type.
    injector.mapSingletonOf<lib::IHeatBeatModel, lib::HeartBeatModel>();
    injector.mapSingletonOf<lib::IMessageModel, lib::MessageModel>();
    injector.mapSingletonOf<lib::IRoomModel, lib::RoomModel>();
    injector.mapSingletonOf<lib::IRoomSettingModel, lib::RoomSettingModel>();
    injector.mapSingletonOf<lib::IFileModel, lib::FileModel>();
    injector.mapSingletonOf<IUIModel, UIModel>();
    injector.mapSingletonOf<lib::IImageCacheModel, lib::ImageCacheModel>();
    // The drawing model: one instance, asked for by its class.
    injector.mapSingleton<lib::PaintModel>();
}

} // namespace vexa::app
