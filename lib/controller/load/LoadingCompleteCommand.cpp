/*
 * Runs when a batch of resources has loaded and acts on the RES_INIT batch alone. It first
 * registers the asset packs among the loaded urls, then looks up the two smiley lists for the
 * meeting's language. Both must have a url and a parsed document; if one is missing, the packs
 * stay registered but the smiley tables are not built and the chat views get no event.
 */
#include "lib/controller/load/LoadingCompleteCommand.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/LoadEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IResModel.h"
#include "lib/model/ResModel.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/DomainClass.h"
#include "lib/utils/Logger.h"
#include "lib/utils/SmileyDataHelper.h"

namespace vexa::lib {

void LoadingCompleteCommand::resolve() {
    resModel_ = inject<IResModel>();
    meetingModel_ = inject<IMeetingModel>();
}

void LoadingCompleteCommand::execute() {
    const auto& loaded = event<LoadEvent>();
    if (loaded.resType != ResModel::RES_INIT) return;
    auto res = resModel_;
    // A url whose resource is not an asset pack converts to a null pointer and is skipped.
    for (const QVariant& url : loaded.resUrls)
        if (auto pack = res->getRes(url.toString()).value<std::shared_ptr<const platform::AssetPack>>())
            DomainClass::addPack(pack);

    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    const QString lan = meeting ? meeting->language : QString();
    const QString smileyUrl = ClientConfig::getUrl(ClientConfig::smielyUrls, lan);
    const QString magicUrl = ClientConfig::getUrl(ClientConfig::magicUrls, lan);
    if (smileyUrl.isEmpty() || magicUrl.isEmpty()) {
        Logger::log(QStringLiteral("no smiley list for language \"%1\": smileys stay off").arg(lan));
        return;
    }
    const QDomDocument smileys = res->getXML(smileyUrl);
    const QDomDocument magic = res->getXML(magicUrl);
    if (smileys.isNull() || magic.isNull()) {
        Logger::log(QStringLiteral("smiley lists not loaded: smileys stay off"));
        return;
    }
    // The order matters: the tables are built from these documents before the event goes out, so a
    // view that reacts at once finds them filled.
    SmileyDataHelper::getInstance().initData(smileys, magic);
    SmileyDataHelper::initSmileyDatas();
    dispatch(ChatInputPanelEvent(ChatInputPanelEvent::INIT_SMILE_XML));
}

} // namespace vexa::lib
