#pragma once

#include <QImage>

namespace vexa::lib {

// One user's picture: a default head until the user's photo is handed in.
class IHeadIcon {
public:
    virtual ~IHeadIcon() = default;
    virtual int userId() const = 0;
    virtual void setUserId(int id) = 0;
    // A null image empties the photo layer, so the default head shows.
    virtual void updateHead(const QImage& photo) = 0;
};

} // namespace vexa::lib
