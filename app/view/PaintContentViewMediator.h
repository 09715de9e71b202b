#pragma once

#include "app/view/IPaintContentView.h"
#include "framework/Mediator.h"

namespace vexa::app {

// The whiteboard panel hears the document fit and, by its own rule, keeps its canvas as it is.
class PaintContentViewMediator : public fw::MediatorOf<IPaintContentView> {
public:
    void onRegister() override;
};

} // namespace vexa::app
