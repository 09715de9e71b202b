#pragma once

#include "app/view/IPaintView.h"
#include "framework/Mediator.h"

namespace vexa::app {

// Drives one drawing layer (the document's or the whiteboard's): acts only on the whiteboard events
// of its layer's file; the page an event carries is never compared.
class PaintViewMediator : public fw::MediatorOf<IPaintView> {
public:
    void onRegister() override;

private:
    void onPaint(const QString& type, const std::function<void(const fw::Event&)>& act);
};

} // namespace vexa::app
