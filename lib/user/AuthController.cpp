/*
 * Answers what a participant may do from the record its owner holds at the moment of the call. The
 * plain rights are bits of one auth mask, read through bit and changed through setBit, while the
 * check methods hand the whole record to separate rule classes. Without a record, reads fall back
 * to a blank one and writes do nothing.
 */
#include "lib/user/AuthController.h"

#include "lib/constants/UserAuthType.h"
#include "lib/user/IUser.h"
#include "lib/user/auth/AudioAuth.h"
#include "lib/user/auth/AuthRoles.h"
#include "lib/user/auth/EditUserAuth.h"
#include "lib/user/auth/FileCabinetAuth.h"
#include "lib/user/auth/FilePlayAuth.h"
#include "lib/user/auth/PaintAuth.h"
#include "lib/user/auth/TopTabAuth.h"
#include "lib/user/auth/VideoAuth.h"

namespace vexa::lib {

namespace {
// A participant without a record is judged as a blank one of no known role: it has no rights.
const UserVO& recordOf(const IUser* owner) {
    static const UserVO blank = [] {
        UserVO vo;
        vo.role = -1;
        return vo;
    }();
    if (!owner) return blank;
    const auto vo = owner->uservo();
    // The reference does not keep the record alive, so use it before the owner can replace its
    // record.
    return vo ? *vo : blank;
}
} // namespace

int AuthController::bit(int mask) const {
    // Gives the masked bits rather than 0 or 1: with auth 6, mask 4 yields 4 and mask 1 yields 0.
    return recordOf(owner_).auth & mask;
}

void AuthController::setBit(int mask, int value) {
    if (!owner_) return;
    const auto vo = owner_->uservo();
    if (!vo) return;
    // With mask 4, value 4 turns auth 3 into 7 and value 0 turns 7 back into 3. Callers must pass
    // the right's own bit, since another non-zero value would touch bits outside the mask.
    if (value != 0)
        vo->auth |= value;
    else
        vo->auth &= ~mask;
}

int AuthController::chatAuth() const {
    return bit(UserAuthType::CHITCHAT);
}
void AuthController::setChatAuth(int value) {
    setBit(UserAuthType::CHITCHAT, value);
}
int AuthController::cameraAuth() const {
    return bit(UserAuthType::CAMERA);
}
void AuthController::setCameraAuth(int value) {
    setBit(UserAuthType::CAMERA, value);
}
int AuthController::audioAuth() const {
    return bit(UserAuthType::SPEAK);
}
void AuthController::setAudioAuth(int value) {
    setBit(UserAuthType::SPEAK, value);
}
int AuthController::paintAuth() const {
    return bit(UserAuthType::DRAWING);
}
void AuthController::setPaintAuth(int value) {
    setBit(UserAuthType::DRAWING, value);
}

AudioAuthVO AuthController::checkAudioAuth() const {
    return AudioAuth::getAuth(recordOf(owner_));
}
VideoAuthVO AuthController::checkVideoAuth() const {
    return VideoAuth::getAuth(recordOf(owner_));
}
FileCabinetAuthVO AuthController::checkFileCabinetAuth() const {
    return FileCabinetAuth::getAuth(recordOf(owner_));
}
FilePlayAuthVO AuthController::checkFilePlayAuth() const {
    return FilePlayAuth::getAuth(recordOf(owner_));
}
EditUserAuthVO AuthController::checkEditUserAuth() const {
    return EditUserAuth::getAuth(recordOf(owner_));
}
PaintAuthVO AuthController::checkPaintAuth() const {
    return PaintAuth::getAuth(recordOf(owner_));
}
TopTabAuthVO AuthController::checkTabs() const {
    return TopTabAuth::getAuth(recordOf(owner_));
}
bool AuthController::canRollCall() const {
    return AuthRoles::groupOf(recordOf(owner_).role) == AuthRoles::Group::Regular;
}

} // namespace vexa::lib
