#pragma once

namespace vexa::fw {

// The common base of every view's typed face. A face that raises notices holds them as Qt signals
// (a small QObject it owns, conventionally `notices`); its mediator connects to them in onRegister().
// Fake views in mediator tests derive from the same face, so they need no QML.
class ViewFace {
public:
    virtual ~ViewFace() = default;
};

} // namespace vexa::fw
