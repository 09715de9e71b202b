#include "app/view/PaintContentViewMediator.h"
#include "app/event/DocumentContainerViewEvent.h"

namespace vexa::app {

void PaintContentViewMediator::onRegister() {
    addContextListener(DocumentContainerViewEvent::DOCUMENT_RESIZE, [this](const fw::Event& e) {
        if (auto* fit = dynamic_cast<const DocumentContainerViewEvent*>(&e))
            view().setSize(fit->view_W, fit->view_H, fit->scale);
    });
}

} // namespace vexa::app
