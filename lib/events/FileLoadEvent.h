/*
 * Carries the start, completion or cancelling of a document load. The loaded content is reached
 * through the ILoadEvent interface, so code that handles loads can store and read it without
 * knowing this class.
 */
#pragma once

#include "framework/Event.h"
#include "lib/events/ILoadEvent.h"
#include "lib/model/vo/FileVO.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// One half of a document load's event pair; the completion carries the loaded content.
class FileLoadEvent final : public fw::EventOf<FileLoadEvent>, public ILoadEvent {
public:
    static inline const QString LOAD_START = QStringLiteral("com.talvor.file.events.FileLoadEvent.loadStart");
    static inline const QString LOAD_COMPLETE =
        QStringLiteral("com.talvor.file.events.FileLoadEvent.loadComplete");
    static inline const QString CANCEL_LOADING =
        QStringLiteral("com.talvor.file.events.FileLoadEvent.cancelLoading");
    // This type and the next two name the kind of document that finished, beside the general
    // completion above.
    static inline const QString LOAD_NORMAL_SWF_COMPLETE =
        QStringLiteral("com.talvor.file.events.FileLoadEvent.loadNormalSwfComplete");
    static inline const QString LOAD_PPT_COMPLETE =
        QStringLiteral("com.talvor.file.events.FileLoadEvent.loadPPtComplete");
    static inline const QString LOAD_IMAGE_COMPLETE =
        QStringLiteral("com.talvor.file.events.FileLoadEvent.loadImageComplete");

    // The file may be left out and is then null, so listeners have to test it before use.
    explicit FileLoadEvent(QString type, FileVOPtr file = nullptr)
        : EventOf(std::move(type))
        , file(std::move(file)) {}

    // Returns an invalid QVariant until setContent() has been called.
    QVariant content() const override { return content_; }
    void setContent(const QVariant& content) override { content_ = content; }

    FileVOPtr file;

private:
    QVariant content_;
};

} // namespace vexa::lib
