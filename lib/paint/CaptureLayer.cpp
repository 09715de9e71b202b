/*
 * Passes pointer input to the registered handlers and keeps the drawn elements in one list, last
 * on top. Names are looked up by walking that list, and the first match wins.
 */
#include "lib/paint/CaptureLayer.h"

#include "lib/constants/PaintToolType.h"

namespace vexa::lib {

int CaptureLayer::listen(Handler handler) {
    // Ids count up and are not reused, so an old id cannot remove a newer handler.
    const int id = nextHandler_++;
    handlers_.append({id, std::move(handler)});
    return id;
}

void CaptureLayer::unlisten(int id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
        if (it->first == id) {
            handlers_.erase(it);
            return;
        }
}

void CaptureLayer::deliver(Input input, QPointF at) {
    const auto handlers = handlers_; // a handler may stop listening
    for (const auto& [id, handler] : handlers)
        handler(input, at);
}

// The result points into the list, so do not keep it across a call that adds, moves or removes
// elements.
CaptureLayer::Element* CaptureLayer::child(const QString& name) {
    for (Element& element : elements_)
        if (element.name == name) return &element;
    return nullptr;
}

CaptureLayer::Element& CaptureLayer::add(Element element) {
    elements_.append(std::move(element));
    return elements_.last();
}

void CaptureLayer::bringToTop(const QString& name) {
    for (qsizetype i = 0; i < elements_.size(); ++i)
        if (elements_[i].name == name) {
            elements_.move(i, elements_.size() - 1);
            return;
        }
}

bool CaptureLayer::removeChild(const QString& name) {
    for (qsizetype i = 0; i < elements_.size(); ++i)
        if (elements_[i].name == name) {
            elements_.removeAt(i);
            return true;
        }
    return false;
}

CaptureLayer::Element* CaptureLayer::textAt(QPointF at) {
    // Walks from the end because the last element is the topmost.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        const PaintVO& r = it->record;
        if (r.paintObjectType == PaintToolType::TEXT && QRectF(r.x, r.y, r.width, r.height).contains(at))
            return &*it;
    }
    return nullptr;
}

} // namespace vexa::lib
