#pragma once

#include "framework/ViewFace.h"
#include "lib/model/vo/ChatVO.h"

namespace vexa::app {

// What the chat list's mediator may do to the list.
class IChatOutputView : public virtual fw::ViewFace {
public:
    static constexpr int MAX_ROWS = 20;

    virtual void addChatItem(const lib::ChatVOPtr& chat) = 0;
    virtual void addSystemItem(const lib::ChatVOPtr& chat) = 0;
    virtual void addTimeItem(const lib::ChatVOPtr& chat) = 0;
    virtual void clear() = 0;
    virtual void intLanguage() = 0;
};

} // namespace vexa::app
