#pragma once

#include "framework/Command.h"
#include "lib/model/IChatModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/ChatVO.h"

#include <memory>

namespace vexa::lib {

// A chat message came back from the server: it becomes a record in the chat store. What is shown of
// it is the mobile form's part: shape() gives the record its shown form before it is stored (a
// stored record no longer changes), received() hands the stored record on.
class ReChatReceiveCommand : public fw::Command {
public:
    void resolve() override;
    // The longest content kept of one received message, in characters: a message of 64 KB takes tens
    // of milliseconds to show as a chat row (about 150 ms when it is all smiley codes), one cut to
    // this bound about a fifteenth of that (bench_ChatRowBench). A typed message of a few thousand
    // characters still fits.
    static constexpr int MAX_CONTENT_LENGTH = 4096;

    void execute() final;

    // The content cut to MAX_CONTENT_LENGTH, never inside a tag or a character reference.
    static QString boundContent(const QString& content);

protected:
    virtual void shape(ChatVO& chat) { Q_UNUSED(chat); }
    virtual void received(const ChatVOPtr& chat) { Q_UNUSED(chat); }

private:
    std::shared_ptr<IUserModel> userModel_;
    std::shared_ptr<IChatModel> chatModel_;
};

} // namespace vexa::lib
