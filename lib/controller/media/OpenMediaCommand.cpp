#include "lib/controller/media/OpenMediaCommand.h"

#include "lib/events/MediaEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/file/OwnRoom.h"
#include "lib/model/IMediaStreamModel.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/utils/Logger.h"
#include "platform/StageReference.h"

#include <QQuickWindow>
#include <QUrl>

namespace vexa::lib {

void OpenMediaCommand::resolve() {
    SharedMediaBase::resolve();
    fileModel_ = inject<IFileModel>();
    mediaStreamModel_ = inject<IMediaStreamModel>();
}

void OpenMediaCommand::execute() {
    const auto& open = event<MediaEvent>();
    const std::shared_ptr<MediaVO> file = media(open.fileId);
    if (!file) return;
    file->hlsStatus = QStringLiteral("");
    // The video area reads the record from the event once this command has run.
    open.file = file;
    if (const RoomVOPtr room = OwnRoom::of(*this)) room->focusMediaId = open.fileId;

    const auto files = fileModel_;
    const QString url = file->remoteUrl.contains(QLatin1String("from7niu"))
                            ? files->getCurrent7NiuFilePath(open.fileId)
                            : files->getCurrentFilePath(open.fileId);
    // The address comes from the configuration and the server's record: only a web address may
    // reach the player, never a local file or another scheme.
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        Logger::error(QStringLiteral("media"),
                      QStringLiteral("OpenMediaCommand refused playlist address of file ") +
                          QString::number(open.fileId) + QStringLiteral(": ") + url.toHtmlEscaped());
        return;
    }
    Logger::log_fc(QStringLiteral("media"), QStringLiteral("OpenMediaCommand file ") +
                                                QString::number(open.fileId) + QStringLiteral(" ") + url);
    QQuickWindow* stage = platform::StageReference::getStage();
    mediaStreamModel_->load(url, stage ? stage->contentItem() : nullptr, QString::number(file->id));
}

} // namespace vexa::lib
