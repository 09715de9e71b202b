#pragma once

#include "lib/controller/media/UserVideoCommand.h"
#include "lib/model/IStreamModel.h"

#include <memory>

namespace vexa::lib {

// Closes a participant's video stream; the participant need not be registered any more.
class CloseUserVideoCommand : public UserVideoCommand {
public:
    void resolve() override;
    void execute() override;

protected:
    virtual void closeStream();
    // Runs after the stream is closed.
    virtual void afterClose() {}

private:
    std::shared_ptr<IStreamModel> streamModel_;
};

} // namespace vexa::lib
