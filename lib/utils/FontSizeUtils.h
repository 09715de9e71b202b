#pragma once

#include <QString>

namespace vexa::lib {

class FontSizeUtils {
public:
    // The first of size='9' to size='19' found in the chat HTML is raised to 24 everywhere; the other
    // sizes stay as they are.
    static QString getFontSize(const QString& html);
};

} // namespace vexa::lib
