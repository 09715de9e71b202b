#include "app/view/LoadingMediator.h"

namespace vexa::app {

void LoadingMediator::onRegister() {}

} // namespace vexa::app
