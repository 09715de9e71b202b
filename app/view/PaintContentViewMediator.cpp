/*
 * Passes the width, height and scale of each document resize to the panel's three-argument
 * setSize.
 */
#include "app/view/PaintContentViewMediator.h"
#include "app/event/DocumentContainerViewEvent.h"

namespace vexa::app {

void PaintContentViewMediator::onRegister() {
    listen<DocumentContainerViewEvent>(
        DocumentContainerViewEvent::DOCUMENT_RESIZE,
        [this](const DocumentContainerViewEvent& fit) { view().setSize(fit.view_W, fit.view_H, fit.scale); });
}

} // namespace vexa::app
