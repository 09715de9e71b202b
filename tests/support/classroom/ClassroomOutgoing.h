#pragma once

#include <QByteArray>

namespace vexa::test {

// Bytes the server is to write: to one connection, or to every open connection when connection is 0.
struct ClassroomOutgoing {
    int connection = 0;
    QByteArray bytes;
};

} // namespace vexa::test
