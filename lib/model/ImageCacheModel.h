/*
 * Keeps photos in memory by user id, beside two independent sets of users whose profile or photo
 * is loading. Storing a photo does not clear its loading mark; the caller does that with
 * setPhotoLoading.
 */
#pragma once

#include "framework/Injector.h"
#include "lib/model/IImageCacheModel.h"

#include <QHash>
#include <QSet>

namespace vexa::lib {

class ImageCacheModel final : public fw::Actor, public IImageCacheModel {
public:
    void setUserPhoto(int userId, const QImage& bitmap) override;
    QImage getUserPhoto(int userId) const override { return photos_.value(userId); }
    bool profileLoading(int userId) const override { return profileLoads_.contains(userId); }
    void setProfileLoading(int userId, bool loading) override { mark(profileLoads_, userId, loading); }
    bool photoLoading(int userId) const override { return photoLoads_.contains(userId); }
    void setPhotoLoading(int userId, bool loading) override { mark(photoLoads_, userId, loading); }

private:
    // A set keeps no count: marking a user twice and clearing once leaves the user unmarked.
    static void mark(QSet<int>& set, int userId, bool on) {
        if (on)
            set.insert(userId);
        else
            set.remove(userId);
    }

    // Nothing here removes an entry, so photos stay as long as the model does.
    QHash<int, QImage> photos_;
    QSet<int> profileLoads_;
    QSet<int> photoLoads_;
};

} // namespace vexa::lib
