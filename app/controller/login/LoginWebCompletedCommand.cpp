/*
 * Brings up a session in two stages around an asynchronous load. execute() shows the waiting view,
 * has the parameters turned into records, and starts loading the language and configuration files.
 * filesLoaded() then fills the shared text, style and configuration tables, passes settings on to
 * the models, and only at the end asks for the connection. Any load or parse error goes to
 * filesFailed(), whose alert leads to ExitCommand. The command detains itself between the stages,
 * and both endings release it.
 */
#include "app/controller/login/LoginWebCompletedCommand.h"
#include "app/Mobile.h"
#include "app/controller/login/ExitCommand.h"
#include "app/controller/login/MonitorSystemKeyCommand.h"
#include "app/skin/FontFallback.h"
#include "app/view/WaitingView.h"
#include "framework/CommandMap.h"
#include "lib/constants/AlertConstants.h"
#include "lib/controller/stream/OpenAllSoundCommand.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/ConnectServiceEvent.h"
#include "lib/events/LoginEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/media/SoundManager.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IResModel.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/ResModel.h"
#include "lib/model/vo/AudioSettingVO.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/Logger.h"
#include "lib/utils/TalvorStyle.h"
#include "platform/loader/ResourceLoader.h"

#include <QQuickWindow>

namespace vexa::app {

using namespace vexa::lib;

namespace {
// These paths also serve as the keys under which the loader's bytes are fetched, so adding and
// reading must use the same string.
const QString configUrl = QStringLiteral("assets/client_config.xml");
const QString soundLibraryUrl = QStringLiteral("assets/swf/music.swf");

// An alert whose only button leaves the session. Its texts are fixed: it is shown when the language
// texts themselves could not be loaded.
void alertAndExit(const fw::Actor& actor, fw::CommandMap& commands, const QString& title,
                  const QString& text) {
    // The button's action keeps a reference to the command map, not to the command, so it still
    // works after the command has been released.
    auto vo = std::make_shared<AlertVO>();
    vo->type = AlertConstants::SIGN_OUT;
    vo->title = title;
    vo->depictStr = text;
    vo->typeArr = {
        AlertBtnVO(AlertConstants::BUTTON_CONFIRM, [&commands] { commands.execute<ExitCommand>(); })};
    actor.dispatch(AlertEvent(AlertEvent::OPEN, vo));
}
} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// ResourceLoader, and destroying a unique_ptr needs the complete type.
LoginWebCompletedCommand::LoginWebCompletedCommand() = default;
LoginWebCompletedCommand::~LoginWebCompletedCommand() = default;

void LoginWebCompletedCommand::resolve() {
    mobile_ = inject<Mobile>();
    resModel_ = inject<IResModel>();
    meetingModel_ = inject<IMeetingModel>();
    fileModel_ = inject<IFileModel>();
    settingModel_ = inject<ISettingModel>();
}

void LoginWebCompletedCommand::execute() {
    const auto& login = event<LoginEvent>();

    auto* waiting = new WaitingView;
    mobile_->addView(waiting);
    waiting->start();

    // Must come before the language is read below: the meeting record is filled from these
    // parameters.
    dispatch(LoginEvent(LoginEvent::INIT_WEB_PARAMS, login.param));

    auto res = resModel_;
    // The mode is set before init() so that initialisation already runs under it.
    res->setMode(ResModel::AIR_MODE);
    res->init();

    SoundManager::getInstance().globalVolume(1);
    commandMap().execute<OpenAllSoundCommand>();

    const QString language = meetingModel_->meetingVO()->language;
    // Kept in a member because filesLoaded() needs the same key again. Language "cn" gives
    // "assets/lan_cn.xml".
    languageUrl_ = QStringLiteral("assets/lan_") + language + QStringLiteral(".xml");

    loader_ = std::make_unique<platform::ResourceLoader>();
    loader_->add(languageUrl_, {QString(), true});
    loader_->add(configUrl, {QString(), true});
    // Both callbacks are in place before start(), so even an immediate result is not missed.
    loader_->setOnComplete([this] { filesLoaded(); });
    loader_->setOnError([this](const QString& error) { filesFailed(error); });
    // The callbacks capture this, so the command has to outlive execute(); filesLoaded() or
    // filesFailed() calls the matching release().
    detain();
    loader_->start();
}

void LoginWebCompletedCommand::filesFailed(const QString& error) {
    // Dropping both callbacks keeps a later loader result from reaching a command that has already
    // finished. filesLoaded() may have cleared them before coming here; doing it twice changes
    // nothing.
    loader_->setOnComplete(nullptr);
    loader_->setOnError(nullptr);
    Logger::error(QStringLiteral("LoginWebCompletedCommand--语言包载入出错--"), error);
    // Without its texts the session cannot go on; say so plainly and offer the way out.
    alertAndExit(
        *this, commandMap(), QStringLiteral("Error"),
        QStringLiteral("The classroom could not load its language or settings file. 课堂文件载入失败。"));
    // Stays last: once released, the command may be gone, and its members must not be used.
    release();
}

void LoginWebCompletedCommand::filesLoaded() {
    loader_->setOnComplete(nullptr);
    loader_->setOnError(nullptr);

    QDomDocument languageDoc;
    QDomDocument configDoc;
    // Both files are parsed before any shared table changes, so a malformed configuration doesn't
    // leave a new language table beside old settings.
    if (!languageDoc.setContent(loader_->bytes(languageUrl_)) ||
        !configDoc.setContent(loader_->bytes(configUrl))) {
        filesFailed(QStringLiteral("not an XML document"));
        // filesFailed() has already released the command, so nothing more may run here.
        return;
    }
    LanguageUtil::getInstance().initData(languageDoc);

    auto meeting = meetingModel_->meetingVO();
    // Takes the fonts straight from the parsed document, because ClientConfig is not filled until
    // the next statement.
    TalvorStyle::init(meeting->language,
                      ClientConfig::children(configDoc.documentElement(), QStringLiteral("fonts")));
    // Everything below reads ClientConfig's static values, so this has to run first.
    ClientConfig::getInstance().initData(configDoc);
    FontFallback::install(FontFallback::configuredFamilies());
    // There may be no window yet, and a meeting without a name leaves the present title alone.
    if (QQuickWindow* stage = mobile_->stage(); stage && !meeting->meetingName.isEmpty())
        stage->setTitle(meeting->meetingName);

    auto files = fileModel_;
    // Each meeting gets its own folder: base "files/" and id "42" give "files/42/". No separator
    // is put between base and id, so the configured base must end in one.
    files->setFilepath(ClientConfig::filePath + meeting->meetingId + QStringLiteral("/"));
    files->setMediapath(ClientConfig::mediaPath);

    // The smiley and magic addresses are chosen by the meeting's language; the sound library is
    // the same for all.
    resModel_->addLoad({ClientConfig::getUrl(ClientConfig::smielyUrls, meeting->language),
                        ClientConfig::getUrl(ClientConfig::magicUrls, meeting->language), soundLibraryUrl},
                       ResModel::RES_INIT);

    auto audio = std::make_shared<AudioSettingVO>();
    audio->volume = ClientConfig::audioVolume;
    audio->volume2 = ClientConfig::audioVolume2;
    audio->isEchoSuppression = ClientConfig::isEchoSuppression;
    // The casts cut any fraction off the configured number.
    audio->noiseLevel = int(ClientConfig::noiseLevel);
    audio->quality = int(ClientConfig::quality);
    audio->fluent = ClientConfig::fluent;
    audio->videoQuality = int(ClientConfig::videoQuality);
    audio->enhancedOptionMode = ClientConfig::enhancedOptionMode;
    settingModel_->initAudioSettingConfig(audio);

    dispatch(MainViewEvent(MainViewEvent::UPDATE_BG, ClientConfig::bg));

    // The connection is requested only now, when texts, file paths and audio settings are ready
    // for whatever the connection sets off.
    dispatch(ConnectServiceEvent());
    commandMap().execute<MonitorSystemKeyCommand>();
    release();
}

} // namespace vexa::app
