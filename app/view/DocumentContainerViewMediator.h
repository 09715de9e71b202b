#pragma once

#include "app/view/IDocumentContainerView.h"
#include "framework/Mediator.h"

#include <memory>

namespace vexa::app {

class IUIModel;

// Keeps the panel's size in the UI model, applies the fit once a content size is known, shows the
// background with a content and hides it on close, and moves the document's drawing layer to the
// page of each document opened.
class DocumentContainerViewMediator : public fw::MediatorOf<IDocumentContainerView> {
public:
    void onRegister() override;

private:
    void resolve() override;
    void writeSize();

    std::shared_ptr<IUIModel> ui_;
    bool contentKnown_ = false;
};

} // namespace vexa::app
