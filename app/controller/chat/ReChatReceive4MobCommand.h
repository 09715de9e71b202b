#pragma once

#include "lib/controller/chat/ReChatReceiveCommand.h"
#include "lib/model/IMeetingModel.h"

#include <memory>

namespace vexa::app {

// The mobile form of the chat receipt: what of a message the chat list shows, by its kind (its
// content in the list's sizes and its time, made before it is stored), with the balloon and photo
// requests after the row.
class ReChatReceive4MobCommand final : public lib::ReChatReceiveCommand {
public:
    void resolve() override;
    // The local hours and minutes of a time stamp, "HH:mm".
    static QString timeText(double timeStamp);

protected:
    void shape(lib::ChatVO& chat) override;
    void received(const lib::ChatVOPtr& chat) override;

private:
    // Whether the chat list shows the message at all.
    static bool listed(const lib::ChatVO& chat);
    void toList(const lib::ChatVOPtr& chat);
    void askPhoto(int userId);
    QString markerConfirmation(const QString& marker);
    std::shared_ptr<lib::IMeetingModel> meetingModel_;
};

} // namespace vexa::app
