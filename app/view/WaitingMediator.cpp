#include "app/view/WaitingMediator.h"

namespace vexa::app {

void WaitingMediator::onRegister() {}

} // namespace vexa::app
