#pragma once

#include <QByteArray>
#include <QList>

namespace vexa::lib {
class PackCmdInVO;
}

// The fuzz target's client, made on first use: whether it has been invoked into its class, the
// frames the class answered on the way, and a record as the client's codecs write it.
bool clientFuzzEnteredClass();
QList<QByteArray> clientFuzzJoinFrames();
QByteArray clientFuzzPack(const vexa::lib::PackCmdInVO& record);
