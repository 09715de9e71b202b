#pragma once

#include "lib/user/AudioAuthVO.h"
#include "lib/user/EditUserAuthVO.h"
#include "lib/user/FileCabinetAuthVO.h"
#include "lib/user/FilePlayAuthVO.h"
#include "lib/user/PaintAuthVO.h"
#include "lib/user/TopTabAuthVO.h"
#include "lib/user/VideoAuthVO.h"

namespace vexa::lib {

// One participant's rights. The right setters take the bit itself (set it) or 0 (clear it); the
// checks are computed afresh from the owner's current record on every call.
class IAuthController {
public:
    virtual ~IAuthController() = default;

    virtual int chatAuth() const = 0;
    virtual void setChatAuth(int value) = 0;
    virtual int cameraAuth() const = 0;
    virtual void setCameraAuth(int value) = 0;
    virtual int audioAuth() const = 0;
    virtual void setAudioAuth(int value) = 0;
    virtual int paintAuth() const = 0;
    virtual void setPaintAuth(int value) = 0;

    virtual AudioAuthVO checkAudioAuth() const = 0;
    virtual VideoAuthVO checkVideoAuth() const = 0;
    virtual FileCabinetAuthVO checkFileCabinetAuth() const = 0;
    virtual FilePlayAuthVO checkFilePlayAuth() const = 0;
    virtual EditUserAuthVO checkEditUserAuth() const = 0;
    virtual PaintAuthVO checkPaintAuth() const = 0;
    virtual TopTabAuthVO checkTabs() const = 0;
    virtual bool canRollCall() const = 0;
};

} // namespace vexa::lib
