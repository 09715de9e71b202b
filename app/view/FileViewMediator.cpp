/*
 * Takes finished loads of the current file to the file view and keeps the UI model's content size
 * in step. OPEN and SYNC set the current id, and LOAD_COMPLETE is matched against it. A picture
 * announces its size at once, while a paged container does so through its REDY event. Containers
 * are kept in two tables, by file id for syncs and with their listener ids for clean-up; forget()
 * must clear both whenever the view disposes one.
 */
#include "app/view/FileViewMediator.h"
#include "app/event/FileViewEvent.h"
#include "app/model/IUIModel.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/ScreenRotationStatusEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/utils/Logger.h"

#include <QImage>
#include <algorithm>

namespace vexa::app {

using lib::SwfFileEvent;

void FileViewMediator::resolve() {
    ui_ = inject<IUIModel>();
}

void FileViewMediator::onRegister() {
    auto current = [this](const lib::FileEvent& file) { currentFileId_ = file.fileId; };
    listen<lib::FileEvent>(lib::FileEvent::OPEN, current, beforeCommands);
    listen<lib::FileEvent>(lib::FileEvent::SYNC, current, beforeCommands);
    listen<lib::FileLoadEvent>(
        lib::FileLoadEvent::LOAD_COMPLETE, [this](const lib::FileLoadEvent& loaded) { show(loaded); },
        beforeCommands);
    listen<lib::FileEvent>(lib::FileEvent::CLOSE, [this](const lib::FileEvent&) { close(); });
    addContextListener(lib::LogoutEvent::LOGOUT, [this](const fw::Event&) { close(); });
    listen<lib::ScreenRotationStatusEvent>(lib::ScreenRotationStatusEvent::ISROTATION,
                                           [this](const lib::ScreenRotationStatusEvent& rotation) {
                                               ui_->setScreenIsRotation(rotation.isRotation);
                                               // Repeats the size announcement for the open
                                               // content, so that listeners can fit it again after
                                               // the rotation; with nothing open there is no size
                                               // to announce.
                                               if (open_)
                                                   dispatch(FileViewEvent(FileViewEvent::CONTENT_W_H_INIT));
                                           });
    listen<SwfFileEvent>(SwfFileEvent::SYNC, [this](const SwfFileEvent& sync) {
        // Every paged container of this client is an animation: it plays or stops as told.
        const auto container = containerOf(sync.id);
        // A sync may name a file that has no container here, such as a picture or one already
        // closed.
        if (!container) return;
        lib::Logger::log_fc(QStringLiteral("ppt"),
                            QStringLiteral("FileView P=%1 F=%2").arg(sync.page).arg(sync.frame));
        container->sync(sync.page, sync.frame, sync.isplay);
    });
}

// A container can live on in the view after this mediator is removed. Its listeners capture
// `this`, so they have to be taken off here.
void FileViewMediator::onRemove() {
    for (auto& s : subscriptions_)
        for (auto id : s.ids)
            s.container->events().removeEventListener(id);
    subscriptions_.clear();
}

lib::ISwfContainerPtr FileViewMediator::containerOf(int fileId) const {
    const auto it = contentDic.find(fileId);
    return it == contentDic.end() ? nullptr : it->second;
}

void FileViewMediator::show(const lib::FileLoadEvent& loaded) {
    // A load that finishes after another file became current is dropped.
    if (!loaded.file || loaded.file->id != currentFileId_) return;
    open_ = true;
    const QVariant content = loaded.content();
    // The stored type is compared exactly, so no conversion to an image is tried. A variant that
    // holds neither type gives a null container below, and nothing is shown.
    if (content.metaType() == QMetaType::fromType<QImage>()) {
        const QImage picture = content.value<QImage>();
        view().addFileBitmap(picture);
        // Both sizes are in the model before the event goes out, for listeners that read them
        // there.
        ui_->setContentWidth(picture.width());
        ui_->setContentHeight(picture.height());
        dispatch(FileViewEvent(FileViewEvent::CONTENT_W_H_INIT));
    } else if (const auto container = content.value<lib::ISwfContainerPtr>()) {
        showContainer(loaded.file->id, container);
    }
}

void FileViewMediator::showContainer(int fileId, const lib::ISwfContainerPtr& container) {
    contentDic[fileId] = container;
    // A container shown again keeps its first listeners; a second set would relay each of its
    // events twice.
    const bool subscribed = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                        [&](const Subscription& s) { return s.container == container; });
    if (!subscribed) {
        Subscription s{container, {}};
        // The listener is stored in the container's own event list, so it captures a raw pointer;
        // a shared one would keep the container alive.
        lib::ISwfContainer* raw = container.get();
        s.ids.push_back(
            container->events().addEventListener(SwfFileEvent::REDY, [this, raw](const fw::Event& e) {
                ui_->setContentWidth(raw->contentWidth());
                ui_->setContentHeight(raw->contentHeight());
                dispatch(FileViewEvent(FileViewEvent::CONTENT_W_H_INIT));
                // Relayed last, so whoever hears REDY on the bus comes after the size
                // announcement.
                dispatch(e);
            }));
        for (const QString& type : {SwfFileEvent::FRAME_CHANGE, SwfFileEvent::PAGE_CHANGE})
            s.ids.push_back(
                container->events().addEventListener(type, [this](const fw::Event& e) { dispatch(e); }));
        subscriptions_.push_back(std::move(s));
    }
    // The container in the slot gives way: the view disposes it, and it leaves every table here, so
    // no later sync reaches it.
    const lib::ISwfContainerPtr replaced = view().container();
    view().addSwfContainer(container);
    // If the same container was already in the slot, the view left it there undisposed, so its
    // entries must stay.
    if (replaced && replaced != container) forget(replaced);
    lib::Logger::log_fc(
        QStringLiteral("smallmap"),
        QStringLiteral("FileView container %1 ready %2").arg(fileId).arg(container->isReady()));
    // A container that is already ready may not raise REDY again, so the event is made here with
    // its totals. Sent through the container's own events, it reaches the listener added above and
    // takes the same path as a real one: sizes, CONTENT_W_H_INIT, then the relay. One that is not
    // ready gets there when it raises REDY itself.
    if (container->isReady()) {
        SwfFileEvent ready(SwfFileEvent::REDY, container->id());
        ready.totalPageNum = container->totalPageNum();
        ready.totalFrames = container->totalFrames();
        container->events().dispatchEvent(ready);
    }
}

// Serves both CLOSE and LOGOUT, and may run twice: with the slot empty the view returns null and
// the tables are left alone.
void FileViewMediator::close() {
    view().addFileBitmap(QImage());
    if (const auto removed = view().removeSwfContainer()) forget(removed);
    open_ = false;
}

void FileViewMediator::forget(const lib::ISwfContainerPtr& container) {
    // The whole table is searched by container, not by id, since one container may be filed under
    // several file ids.
    for (auto it = contentDic.begin(); it != contentDic.end();)
        it = it->second == container ? contentDic.erase(it) : std::next(it);
    for (auto it = subscriptions_.begin(); it != subscriptions_.end();) {
        if (it->container != container) {
            ++it;
            continue;
        }
        // The listeners go before the entry, because the ids needed to remove them are stored in
        // it. `container` stays valid through the erase, as both callers pass a local pointer of
        // their own.
        for (auto id : it->ids)
            container->events().removeEventListener(id);
        it = subscriptions_.erase(it);
    }
}

} // namespace vexa::app
