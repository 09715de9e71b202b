#pragma once

#include "lib/controller/chat/ReChatReceiveCommand.h"
#include "lib/model/IMeetingModel.h"

#include <memory>

namespace vexa::app {

// The mobile form of the chat receipt: what of a stored message the chat list shows, by its kind,
// with the balloon and photo requests after the row.
class ReChatReceive4MobCommand final : public lib::ReChatReceiveCommand {
public:
    void resolve() override;
    // The local hours and minutes of a time stamp, "HH:mm".
    static QString timeText(double timeStamp);

protected:
    void received(const lib::ChatVOPtr& chat) override;

private:
    void toList(const lib::ChatVOPtr& chat);
    void askPhoto(int userId);
    QString markerConfirmation(const QString& marker);
    std::shared_ptr<lib::IMeetingModel> meetingModel_;
};

} // namespace vexa::app
