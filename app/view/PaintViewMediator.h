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
    // Hears an E of this layer's file only.
    template <class E, class F>
    void onPaint(const QString& type, F act);
};

} // namespace vexa::app
