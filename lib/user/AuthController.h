#pragma once

#include "lib/user/IAuthController.h"

namespace vexa::lib {

class IUser;

// One participant's rights. It keeps nothing but the participant it belongs to and reads that
// participant's current record at every call, so answers follow the latest role, room and bits.
class AuthController final : public IAuthController {
public:
    explicit AuthController(IUser* owner)
        : owner_(owner) {}

    int chatAuth() const override;
    void setChatAuth(int value) override;
    int cameraAuth() const override;
    void setCameraAuth(int value) override;
    int audioAuth() const override;
    void setAudioAuth(int value) override;
    int paintAuth() const override;
    void setPaintAuth(int value) override;

    AudioAuthVO checkAudioAuth() const override;
    VideoAuthVO checkVideoAuth() const override;
    FileCabinetAuthVO checkFileCabinetAuth() const override;
    FilePlayAuthVO checkFilePlayAuth() const override;
    EditUserAuthVO checkEditUserAuth() const override;
    PaintAuthVO checkPaintAuth() const override;
    TopTabAuthVO checkTabs() const override;
    bool canRollCall() const override;

private:
    int bit(int mask) const;
    // A non-zero value is ORed in; 0 clears the right's own bit.
    void setBit(int mask, int value);

    IUser* owner_;
};

} // namespace vexa::lib
