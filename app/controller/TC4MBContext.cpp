#include "app/controller/TC4MBContext.h"
#include "app/Mobile.h"
#include "app/controller/BootstrapCommands.h"
#include "app/controller/BootstrapModels.h"
#include "app/controller/BootstrapService.h"
#include "app/controller/BootstrapVaules.h"
#include "app/controller/BootstrapViewMediator.h"
#include "framework/View.h"
#include "lib/media/SoundManager.h"
#include "platform/ApplicationQuit.h"
#include "platform/Invocation.h"
#include "platform/RealTimerService.h"
#include "platform/display/WindowOrientation.h"
#include "platform/input/KeyMonitor.h"
#include "platform/input/QtSoftKeyboard.h"
#include "platform/input/SwipeGestures.h"
#include "platform/media/IMediaDevices.h"
#include "platform/media/QtHlsEngine.h"
#include "platform/media/QtMediaDevices.h"
#include "platform/media/RtmpMediaFactory.h"
#include "platform/net/DesktopBrowser.h"
#include "platform/net/NetworkReachabilityProbe.h"
#include "platform/web/QtWebViewFactory.h"

namespace vexa::app {

TC4MBContext::TC4MBContext(Mobile* root, Overrides overrides)
    : Context(root)
    , root_(root)
    , overrides_(std::move(overrides)) {
    startup();
}

void TC4MBContext::bootstrap() {
    bindPlatform();
    BootstrapVaules::run(injector());
    bootstrapOrder_ << QStringLiteral("BootstrapVaules");
    BootstrapService::run(injector());
    bootstrapOrder_ << QStringLiteral("BootstrapService");
    BootstrapModels::run(injector());
    bootstrapOrder_ << QStringLiteral("BootstrapModels");
    BootstrapViewMediator::run(mediatorMap());
    bootstrapOrder_ << QStringLiteral("BootstrapViewMediator");
    BootstrapCommands::run(commandMap());
    bootstrapOrder_ << QStringLiteral("BootstrapCommands");
    if (overrides_) overrides_(injector());
}

// The runtime's pieces the classroom code asks for; tests replace them through the overrides.
void TC4MBContext::bindPlatform() {
    injector().mapValue(std::shared_ptr<Mobile>(root_, [](Mobile*) {}));
    injector().mapSingletonOf<platform::ITimerService, platform::RealTimerService>();
    injector().mapSingleton<platform::Invocation>();
    injector().mapFactory<platform::IWebViewFactory>([](fw::Injector&) {
        return std::make_shared<platform::QtWebViewFactory>(fw::View::qmlEngineForLooks());
    });
    injector().mapSingletonOf<platform::IReachabilityProbe, platform::NetworkReachabilityProbe>();
    injector().mapSingletonOf<platform::ISystemBrowser, platform::DesktopBrowser>();
    injector().mapSingleton<platform::KeyMonitor>();
    // Orientation, soft keyboard and swipes of the room screen.
    injector().mapValue<platform::IScreenOrientation>(
        std::make_shared<platform::WindowOrientation>(root_->stage()));
    injector().mapSingletonOf<platform::ISoftKeyboard, platform::QtSoftKeyboard>();
    injector().mapValue<platform::ISwipeGestures>(std::make_shared<platform::SwipeGestures>(root_->stage()));
    injector().mapSingleton<platform::ApplicationQuit>();
    // The devices hold the global volume of all played sound: mute and restore act on it, and the
    // shared media file and sound effects follow it.
    auto devices = std::make_shared<platform::media::QtMediaDevices>();
    lib::SoundManager::getInstance().setGlobalSound(devices->globalVolume());
    injector().mapValue<platform::media::IMediaDevices>(devices);
    // The shared media file's engine; it makes its player only when a file is first loaded.
    injector().mapFactory<platform::media::IHlsEngine>([volume = devices->globalVolume()](fw::Injector&) {
        return std::make_shared<platform::media::QtHlsEngine>(volume);
    });
    injector().mapFactory<platform::media::IMediaFactory>([](fw::Injector& in) {
        // Played sound goes to the devices' outputs; a test that unbinds them has it decoded and dropped.
        platform::media::IMediaDevices* devices = in.hasMapping<platform::media::IMediaDevices>()
                                                      ? in.getInstance<platform::media::IMediaDevices>().get()
                                                      : nullptr;
        return std::make_shared<platform::media::RtmpMediaFactory>(*in.getInstance<platform::ITimerService>(),
                                                                   devices);
    });
}

} // namespace vexa::app
