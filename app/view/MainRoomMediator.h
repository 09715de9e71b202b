#pragma once

#include "app/view/IMainRoomView.h"
#include "framework/Mediator.h"
#include "lib/model/vo/AlertVO.h"

#include <QStringList>

namespace vexa::app {

class MainRoomMediator : public fw::MediatorOf<IMainRoomView> {
public:
    void onRegister() override;

private:
    void showAlert(const lib::AlertVOPtr& alert);
    void onAlertButton(int index);
    void closeAlert();

    // The alert on screen; holding it keeps its buttons' actions alive.
    lib::AlertVOPtr alert_;
    QStringList buttonLabels_;
};

} // namespace vexa::app
