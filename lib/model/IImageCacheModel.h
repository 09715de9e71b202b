#pragma once

#include <QImage>

namespace vexa::lib {

// Participants' photos, downloaded once per user.
class IImageCacheModel {
public:
    virtual ~IImageCacheModel() = default;
    virtual void setUserPhoto(int userId, const QImage& bitmap) = 0;
    // A null image when the user has no photo here.
    virtual QImage getUserPhoto(int userId) const = 0;

    // Downloads under way per user, so that a request during one waits for its outcome.
    virtual bool profileLoading(int userId) const = 0;
    virtual void setProfileLoading(int userId, bool loading) = 0;
    virtual bool photoLoading(int userId) const = 0;
    virtual void setPhotoLoading(int userId, bool loading) = 0;
};

} // namespace vexa::lib
