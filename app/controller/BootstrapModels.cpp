#include "app/controller/BootstrapModels.h"
#include "app/model/UIModel.h"
#include "lib/file/FileModel.h"
#include "lib/model/HeartBeatModel.h"
#include "lib/model/ImageCacheModel.h"
#include "lib/model/ResModel.h"
#include "lib/model/SettingModel.h"
#include "lib/model/SystemModel.h"

namespace vexa::app {

// Model single instances, in table order; each is created on its first request.
void BootstrapModels::run(fw::Injector& injector) {
    injector.mapSingletonOf<lib::IResModel, lib::ResModel>();
    injector.mapSingletonOf<lib::ISystemModel, lib::SystemModel>();
    injector.mapSingletonOf<lib::ISettingModel, lib::SettingModel>();
    injector.mapSingletonOf<lib::IHeatBeatModel, lib::HeartBeatModel>();
    injector.mapSingletonOf<lib::IFileModel, lib::FileModel>();
    injector.mapSingletonOf<IUIModel, UIModel>();
    injector.mapSingletonOf<lib::IImageCacheModel, lib::ImageCacheModel>();
}

} // namespace vexa::app
