#pragma once

#include "framework/View.h"
#include "lib/model/vo/ChatVO.h"

namespace vexa::app {

// One row of the chat list: it lays itself out at the list's width and tells its height.
class ChatRowView : public fw::View {
    Q_OBJECT
public:
    using fw::View::View;
    virtual qreal layoutRow(qreal width) = 0;
    const lib::ChatVOPtr& chat() const { return chat_; }

protected:
    lib::ChatVOPtr chat_;
};

} // namespace vexa::app
