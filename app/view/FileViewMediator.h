#pragma once

#include "app/view/IFileView.h"
#include "framework/Mediator.h"
#include "lib/view/ISwfContainer.h"

#include <map>
#include <memory>
#include <vector>

namespace vexa::lib {
class FileLoadEvent;
}

namespace vexa::app {

class IUIModel;

// Puts the current file's loaded content into the file view, announces its size, relays a paged
// container's notices to the bus and puts it at a page on "swf.sync". It hears the open and sync
// before their commands do (priority 2), so a load they complete at once is already matched.
class FileViewMediator : public fw::MediatorOf<IFileView> {
public:
    static constexpr int beforeCommands = 2;

    void onRegister() override;
    void onRemove() override;

    int currentFileId() const { return currentFileId_; }
    bool isOpen() const { return open_; }
    // The container kept for a file id, or null.
    lib::ISwfContainerPtr containerOf(int fileId) const;

private:
    void resolve() override;
    void show(const lib::FileLoadEvent& loaded);
    void showContainer(int fileId, const lib::ISwfContainerPtr& container);
    void close();
    // Drops a container that was disposed from every table, with its subscriptions.
    void forget(const lib::ISwfContainerPtr& container);

    struct Subscription {
        lib::ISwfContainerPtr container;
        std::vector<fw::ListenerId> ids;
    };

    int currentFileId_ = 0;
    bool open_ = false;
    std::map<int, lib::ISwfContainerPtr> contentDic;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<IUIModel> ui_;
};

} // namespace vexa::app
