#pragma once

#include "framework/Context.h"

#include <QStringList>
#include <functional>

namespace vexa::app {

class Mobile;

// The one application context. Its start-up runs inside the constructor: the five bootstraps in
// their order, then start-up complete on the bus.
class TC4MBContext final : public fw::Context {
public:
    using Overrides = std::function<void(fw::Injector&)>;

    explicit TC4MBContext(Mobile* root, Overrides overrides = {});
    Mobile* root() const { return root_; }
    // The names of the bootstraps in the order they ran.
    const QStringList& bootstrapOrder() const { return bootstrapOrder_; }

protected:
    void bootstrap() override;

private:
    void bindPlatform();

    Mobile* root_;
    Overrides overrides_;
    QStringList bootstrapOrder_;
};

} // namespace vexa::app
