// Runs the client fuzz target on a bounded, reproducible set of inputs where no fuzzing engine is
// linked: the frames of the join road, frames the server forwards from other participants (chat,
// drawing, votes) with the values that once broke the client, and result codes, each mutated
// (bytes changed, integers replaced by extreme ones, frames given other module and command numbers,
// cut short or repeated).
// The frames of a class with groups (its layout, a deleted group, a screen share, a newcomer with a
// 64 KB name) are there too.
//   client_fuzz_loop [iterations] [seed]
//   client_fuzz_loop --write-seeds DIR    (the unmutated inputs, as a libFuzzer corpus)
#include "ClientFuzzTarget.h"

#include "lib/service/parse/chat/PackChatCmdIn_1.h"
#include "lib/service/parse/paint/PackPaintCmdIn_1.h"
#include "lib/service/parse/system/PackSystemCmd_4.h"
#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ClassroomScenario.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

using namespace vexa;

namespace {

constexpr int intMin = std::numeric_limits<int>::min();

QByteArray chat(double stamp, const QString& nick = QStringLiteral("Li")) {
    lib::PackChatCmdIn_1 r;
    r.appModule = 5;
    r.commandType = 1;
    r.userId = 1001; // the teacher: a sender in the class
    r.roomId = 1;
    r.magic = 8;
    r.protocolType = 1;
    r.nickName = nick;
    r.content = QStringLiteral("hi");
    r.timeStamp = stamp;
    return clientFuzzPack(r);
}

QByteArray arrow(double x1, double y1, double x2, double y2, int operation) {
    lib::PackPaintCmdIn_1 r;
    r.appModule = 3;
    r.commandType = 1;
    r.userId = 1001;
    r.roomId = 1;
    r.magic = 8;
    r.protocolType = 1;
    r.fileId = 9999999;
    r.pageId = 0; // the whiteboard page shown
    r.operation = operation;
    lib::PackPaintVO element;
    element.paintObjectType = 8;
    element.cmdType = 1;
    element.creatorId = 1001;
    element.paintId.userId = 1001;
    element.paintId.objectId = 7;
    element.startX = x1;
    element.startY = y1;
    element.endX = x2;
    element.endY = y2;
    r.data << element;
    return clientFuzzPack(r);
}

QByteArray vote(int seconds) {
    lib::PackSystemCmd_4 r;
    r.appModule = 7;
    r.commandType = 4;
    r.userId = 1001;
    r.roomId = 1;
    r.magic = 8;
    r.protocolType = 1;
    r.voteType = 1;
    r.size = 3;
    r.second = seconds;
    r.description = QStringLiteral("?");
    return clientFuzzPack(r);
}

// Inputs: a byte of how to cut and how long to wait, then frames.
QList<QByteArray> seeds() {
    const double nan = std::nan("");
    QList<QByteArray> frames = clientFuzzJoinFrames();
    frames << chat(1e19) << chat(-1e308) << chat(nan)
           << chat(1'700'000'000'000.0, QString(21845, QChar(u'名')));
    for (int operation : {0, 1, 2, 3})
        frames << arrow(0, 0, nan, 4, operation) << arrow(0, 0, 1e10, 1e10, operation);
    frames << vote(intMin) << vote(-1) << vote(std::numeric_limits<int>::max());
    for (int module : {1, 2, 4, 5, 6, 7, 9})
        frames << test::ClassroomFrameWriter::response(module, 1, intMin, {}, 1002);
    frames << test::ClassroomFrameWriter::response(1, 1, 7, {}, 1002);
    // Notices of a class with groups: the layout, a deleted group, a screen share, a newcomer.
    const auto groups = test::ClassroomScenario::standardClass(2, 2, 4);
    using W = test::ClassroomFrameWriter;
    frames << W::command(2, 10, 1001, 1, test::ClassroomBodies::groupLayout(groups, 2))
           << W::command(2, 15, 1001, 1, test::ClassroomBodies::roomDeleted(groups, 3, 1))
           << W::command(7, 11, 1001, 1,
                         test::ClassroomBodies::screenShare(QStringLiteral("s1"), true, 10000, 10000))
           << W::command(6, 4, 2099, 1,
                         test::ClassroomBodies::participant(test::ClassroomUser::member(
                             2099, QString(21845, QChar(u'名')), QString(21845, QChar(u'名')), 4)));
    QList<QByteArray> inputs;
    for (const QByteArray& f : frames)
        inputs << QByteArray(1, char(0x3f)) + f;        // whole pieces, one second
    inputs << QByteArray(1, char(0xe0)) + vote(intMin); // and seven seconds: the vote clock ticks
    return inputs;
}

void putInt32(QByteArray& b, qsizetype at, quint32 v) {
    if (at + 4 > b.size()) return;
    qToBigEndian(v, b.data() + at);
}

QByteArray mutate(QRandomGenerator& rng, const QList<QByteArray>& pool) {
    QByteArray input = pool.at(int(rng.bounded(pool.size())));
    for (int extra = int(rng.bounded(3)); extra > 0; --extra)
        input += pool.at(int(rng.bounded(pool.size()))).mid(1);
    static const quint32 extremes[] = {
        0x80000000u,           0x7fffffffu, 0u, 0xffffffffu, 0x7fc00000u /* NaN */, 0x501502f9u /* 1e10 */,
        0x7f800000u /* inf */, 0xff800000u};
    const int edits = int(rng.bounded(6));
    for (int e = 0; e < edits && input.size() > 1; ++e) {
        const qsizetype at = 1 + qsizetype(rng.bounded(quint32(input.size() - 1)));
        switch (rng.bounded(6)) {
        case 0:
            input[at] = char(rng.bounded(256));
            break;
        case 1:
            putInt32(input, at, extremes[rng.bounded(int(std::size(extremes)))]);
            break;
        case 2: // another module and command in the first frame's header
            if (input.size() > 11) {
                qToBigEndian(quint16(rng.bounded(21)), input.data() + 7);
                qToBigEndian(quint16(rng.bounded(40)), input.data() + 9);
            }
            break;
        case 3:
            input.truncate(at);
            break;
        case 4:
            input.insert(at, input.mid(at, qsizetype(rng.bounded(64))));
            break;
        default:
            input[at] = char(input[at] ^ (1 << rng.bounded(8)));
            break;
        }
    }
    input[0] = char(rng.bounded(256));
    return input;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-seeds") == 0) {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        int n = 0;
        for (const QByteArray& input : seeds()) {
            QFile f(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("seed-%1").arg(n++)));
            if (f.open(QIODevice::WriteOnly)) f.write(input);
        }
        std::printf("client fuzz: %d seeds written\n", n);
        return 0;
    }
    const int iterations = argc > 1 ? std::atoi(argv[1]) : 3000;
    const quint32 seed = argc > 2 ? quint32(std::strtoul(argv[2], nullptr, 10)) : 20261228u;
    if (!clientFuzzEnteredClass()) {
        std::fprintf(stderr, "client fuzz: the client did not enter its class\n");
        return 1;
    }
    const QList<QByteArray> pool = seeds();
    for (const QByteArray& input : pool)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    QRandomGenerator rng(seed);
    for (int i = 0; i < iterations; ++i) {
        const QByteArray input = mutate(rng, pool);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
    std::printf("client fuzz: %lld seeds and %d mutated inputs ran\n", qlonglong(pool.size()), iterations);
    return 0;
}
