#pragma once

#include "framework/EventDispatcher.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/view/ISwfContainer.h"

#include <QImage>
#include <QList>
#include <vector>

namespace vexa::test {

// What the document panel does with the bus, for tests without a screen: it hears open and sync
// before the commands do (priority 2) to know the current file, keeps the last picture or paged
// container loaded for it, relays a container's own notices to the bus (and "swf.redy" at once,
// since a container is ready when made), and puts the container at a page on "swf.sync".
class DocumentPanelStandIn {
public:
    explicit DocumentPanelStandIn(fw::EventDispatcher& bus)
        : bus_(bus) {
        for (const QString& type : {lib::FileEvent::OPEN, lib::FileEvent::SYNC})
            ids_.push_back(bus.addEventListener(
                type,
                [this](const fw::Event& e) { currentFile = static_cast<const lib::FileEvent&>(e).fileId; },
                2));
        ids_.push_back(bus.addEventListener(lib::FileEvent::CLOSE, [this](const fw::Event&) { drop(); }));
        ids_.push_back(bus.addEventListener(
            lib::FileLoadEvent::LOAD_COMPLETE,
            [this](const fw::Event& e) { show(static_cast<const lib::FileLoadEvent&>(e)); }, 2));
        ids_.push_back(bus.addEventListener(lib::SwfFileEvent::SYNC, [this](const fw::Event& e) {
            const auto& s = static_cast<const lib::SwfFileEvent&>(e);
            if (container && container->id() == s.id) container->sync(s.page, s.frame, s.isplay);
        }));
    }
    ~DocumentPanelStandIn() {
        for (auto id : ids_)
            bus_.removeEventListener(id);
        drop();
    }
    DocumentPanelStandIn(const DocumentPanelStandIn&) = delete;
    DocumentPanelStandIn& operator=(const DocumentPanelStandIn&) = delete;

    int currentFile = 0;
    QList<QImage> pictures;
    lib::ISwfContainerPtr container;

private:
    void show(const lib::FileLoadEvent& loaded) {
        if (!loaded.file || loaded.file->id != currentFile) return;
        const QVariant content = loaded.content();
        if (const auto swf = content.value<lib::ISwfContainerPtr>()) {
            drop();
            container = swf;
            for (const QString& type :
                 {lib::SwfFileEvent::REDY, lib::SwfFileEvent::FRAME_CHANGE, lib::SwfFileEvent::PAGE_CHANGE})
                container->events().addEventListener(type,
                                                     [this](const fw::Event& e) { bus_.dispatchEvent(e); });
            if (container->isReady()) {
                lib::SwfFileEvent ready(lib::SwfFileEvent::REDY, container->id());
                ready.totalPageNum = container->totalPageNum();
                ready.totalFrames = container->totalFrames();
                bus_.dispatchEvent(ready);
            }
        } else if (content.metaType() == QMetaType::fromType<QImage>()) {
            pictures.append(content.value<QImage>());
        }
    }
    void drop() {
        if (container) container->dispose();
        container.reset();
    }

    fw::EventDispatcher& bus_;
    std::vector<fw::ListenerId> ids_;
};

} // namespace vexa::test
