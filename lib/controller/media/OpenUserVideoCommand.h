#pragma once

#include "lib/controller/media/UserVideoCommand.h"
#include "lib/model/ICamModel.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/service/stream/IStreamService.h"

#include <memory>

namespace vexa::lib {

// Publishes the own camera or plays another participant's video on "videoFMS", then tells the video
// area and the ticker.
class OpenUserVideoCommand : public UserVideoCommand {
public:
    void resolve() override;
    void execute() override;

protected:
    // Opens the stream and raises the update and the ticker line; false when nothing was opened.
    virtual bool openStream();
    // Runs after the open, whether or not a stream was opened.
    virtual void afterOpen() {}
    virtual void alertNoCamera();

private:
    std::shared_ptr<IStreamService> streamService_;
    std::shared_ptr<IStreamModel> streamModel_;
    std::shared_ptr<ICamModel> camModel_;
    std::shared_ptr<IMessageModel> messageModel_;
};

} // namespace vexa::lib
