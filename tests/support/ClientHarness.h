#pragma once

#include "app/Mobile.h"
#include "app/controller/TC4MBContext.h"
#include "framework/View.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

namespace vexa::test {

// The whole client in an offscreen window: the same root, context and bootstraps as the program,
// with a hook to replace platform bindings before start-up completes.
class ClientHarness {
public:
    explicit ClientHarness(app::Mobile::Overrides overrides = {}, bool withLooks = false) {
        if (withLooks) fw::View::setQmlEngine(&engine);
        window.resize(540, 960);
        root = std::make_unique<app::Mobile>(&window, std::move(overrides));
        root->creationComplete();
    }
    ~ClientHarness() {
        root.reset();
        fw::View::setQmlEngine(nullptr);
    }

    void start() { root->applicationComplete(); }
    app::TC4MBContext& context() { return *root->context(); }

    template <class V>
    V* findView() const {
        for (QQuickItem* child : root->contentGroup()->childItems())
            if (auto* v = dynamic_cast<V*>(child)) return v;
        return nullptr;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<app::Mobile> root;
};

} // namespace vexa::test
