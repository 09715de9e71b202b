/*
 * Maps a role number to the colour, label and display name used for it. Colour and label go
 * through the role's place in USER_ROLES, so the three tables must keep the same order; role 9, at
 * place 2, gives 0x83CE35 and "label_trial_member". The display name comes from a separate switch
 * over text ids, so a new role has to be added there too.
 */
#include "app/utils/UserUtils.h"
#include "lib/constants/UserRoleType.h"
#include "lib/utils/LanguageUtil.h"

namespace vexa::app {

using lib::UserRoleType;

namespace {
int placeOf(int role) {
    for (size_t i = 0; i < UserUtils::USER_ROLES.size(); ++i)
        if (UserUtils::USER_ROLES[i] == role) return int(i);
    // Callers must test for -1 before converting to size_t, where it would become a huge index.
    return -1;
}
} // namespace

quint32 UserUtils::getColorByRoleId(int role) {
    const int at = placeOf(role);
    return at < 0 ? DEFAULT_COLOR : COLORS[size_t(at)];
}

quint32 UserUtils::getColorByUser(const lib::UserVOPtr& user) {
    return user ? getColorByRoleId(user->role) : DEFAULT_COLOR;
}

QString UserUtils::getRoleNameByRole(int role) {
    int id = 0;
    switch (role) {
    case UserRoleType::TEACHER:
        id = 190;
        break;
    case UserRoleType::MEMBER:
        id = 191;
        break;
    case UserRoleType::TRIAL:
    case UserRoleType::TRIAL_ALL:
        id = 194;
        break;
    case UserRoleType::AUDITOR:
        id = 193;
        break;
    case UserRoleType::VIP_GUEST:
        id = 196;
        break;
    case UserRoleType::TECH_SUPPORT:
        id = 587;
        break;
    case UserRoleType::TRIAL_MEMBER:
        id = 393;
        break;
    default:
        return QStringLiteral("-");
    }
    return lib::LanguageUtil::getInstance().getText(id);
}

QString UserUtils::getLabelMcClassName(const lib::UserVOPtr& user) {
    // No user and an unlisted role both fall back to the first label, unlike the colour, which has
    // its own default.
    if (!user) return QString::fromLatin1(LABEL_NAMES[0]);
    if (user->role == UserRoleType::TEACHER) return QStringLiteral("label_teacher");
    const int at = placeOf(user->role);
    return QString::fromLatin1(LABEL_NAMES[size_t(at < 0 ? 0 : at)]);
}

} // namespace vexa::app
