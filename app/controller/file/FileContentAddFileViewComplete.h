#pragma once

#include "app/model/IUIModel.h"
#include "framework/Command.h"

#include <memory>

namespace vexa::app {

// The document fit: the content's own size scaled uniformly to fit the panel, up or down.
class FileContentAddFileViewComplete final : public fw::Command {
public:
    void resolve() override;
    void execute() override;

private:
    std::shared_ptr<IUIModel> uIModel_;
};

} // namespace vexa::app
