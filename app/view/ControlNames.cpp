/*
 * Passes language changes on as `changed`; the destructor takes the listener off because its
 * lambda captures `this` and must not outlive the object.
 */
#include "app/view/ControlNames.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

ControlNames::ControlNames(QObject* parent)
    : QObject(parent)
    , listener_(lib::LanguageUtil::getInstance().addChangeListener([this] { emit changed(); })) {}

ControlNames::~ControlNames() {
    lib::LanguageUtil::getInstance().removeChangeListener(listener_);
}

QString ControlNames::text(int id) {
    return lib::LanguageUtil::getInstance().getText(id);
}

} // namespace vexa::app
