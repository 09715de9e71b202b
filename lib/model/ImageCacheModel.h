#pragma once

#include "framework/Injector.h"
#include "lib/model/IImageCacheModel.h"

#include <QHash>

namespace vexa::lib {

class ImageCacheModel final : public fw::Actor, public IImageCacheModel {
public:
    void setUserPhoto(int userId, const QImage& bitmap) override;
    QImage getUserPhoto(int userId) const override { return photos_.value(userId); }

private:
    QHash<int, QImage> photos_;
};

} // namespace vexa::lib
