#pragma once

#include "app/view/IDocumentContainerView.h"
#include "framework/Mediator.h"

namespace vexa::app {

// Keeps the panel's size in the UI model, applies the fit once a content size is known, shows the
// background with a content and hides it on close, and moves the document's drawing layer to the
// page of each document opened.
class DocumentContainerViewMediator : public fw::MediatorOf<IDocumentContainerView> {
public:
    void onRegister() override;

private:
    void writeSize();
    bool contentKnown_ = false;
};

} // namespace vexa::app
