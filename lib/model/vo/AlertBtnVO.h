#pragma once

#include <functional>
#include <utility>

namespace vexa::lib {

// One alert button: its code picks the label; the callback, when there is one, runs on a tap.
class AlertBtnVO {
public:
    using CallBack = std::function<void()>;

    explicit AlertBtnVO(int type = 0, CallBack callBack = {})
        : type_(type)
        , callBack_(std::move(callBack)) {}

    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    const CallBack& callBack() const { return callBack_; }
    void setCallBack(CallBack callBack) { callBack_ = std::move(callBack); }

private:
    int type_;
    CallBack callBack_;
};

} // namespace vexa::lib
