// Runs the protocol fuzz target on a bounded, reproducible set of inputs where no fuzzing engine is
// linked: whole random streams, and valid frames with random bytes changed, cut short or repeated.
//   protocol_fuzz_loop [iterations] [seed]
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QtEndian>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Builds a ten-byte header in big-endian order: payload length in four bytes, a constant 8, the
// protocol type, then module and command in two bytes each. A 30-byte payload with type 1, module
// 3 and command 5 starts 00 00 00 1e 08 01 00 03 00 05.
QByteArray frame(int protocolType, int module, int command, const QByteArray& payload) {
    QByteArray out(10, '\0');
    qToBigEndian<qint32>(qint32(payload.size()), out.data());
    out[4] = 8;
    out[5] = char(protocolType);
    qToBigEndian<qint16>(qint16(module), out.data() + 6);
    qToBigEndian<qint16>(qint16(command), out.data() + 8);
    return out + payload;
}

QByteArray randomBytes(QRandomGenerator& rng, int n) {
    QByteArray b(n, '\0');
    for (auto& c : b)
        c = char(rng.bounded(256));
    return b;
}

// A plausible frame of any module: a base header of the right kind and a random body.
QByteArray plausibleFrame(QRandomGenerator& rng) {
    const int protocolType = 1 + int(rng.bounded(3));
    // Gives 0 to 9, or 11 to 20 in about a quarter of the frames.
    const int module = int(rng.bounded(10)) + (rng.bounded(4) == 0 ? 11 : 0);
    const int command = int(rng.bounded(40));
    QByteArray header;
    if (protocolType == 1) {
        header = QByteArray::fromHex("0000002a00000001000001 8bcfe56800 04 00000002 00000005 00000006");
        // Half of these headers end after 17 of their 29 bytes, without the last three four-byte
        // fields.
        if (rng.bounded(2)) header = header.left(17);
    } else {
        header = QByteArray::fromHex("0000018bcfe56800 00000000 0002 6f6b 0000002a");
        // One in five carries a negative number, -100000 to -100009, in the four bytes at offset
        // 8.
        if (rng.bounded(5) == 0) qToBigEndian<qint32>(-100000 - int(rng.bounded(10)), header.data() + 8);
    }
    return frame(protocolType, module, command, header + randomBytes(rng, int(rng.bounded(120))));
}

// Applies one to four edits to the joined frames, so a change can land in a header and shift every
// boundary after it. Truncation can empty the array, and the loop then stops because the other
// edits need an existing byte to pick.
QByteArray mutate(QRandomGenerator& rng, QByteArray b) {
    const int edits = 1 + int(rng.bounded(4));
    for (int i = 0; i < edits && !b.isEmpty(); ++i) {
        switch (rng.bounded(4)) {
        case 0:
            b[int(rng.bounded(quint32(b.size())))] = char(rng.bounded(256));
            break;
        case 1:
            b.truncate(int(rng.bounded(quint32(b.size()))));
            break;
        case 2:
            b.append(b.left(int(rng.bounded(quint32(b.size())))));
            break;
        default:
            b.insert(int(rng.bounded(quint32(b.size()))), randomBytes(rng, 1 + int(rng.bounded(8))));
        }
    }
    return b;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int iterations = argc > 1 ? atoi(argv[1]) : 20000;
    const quint32 seed = argc > 2 ? quint32(strtoul(argv[2], nullptr, 10)) : 20240627u;
    QRandomGenerator rng(seed);
    for (int i = 0; i < iterations; ++i) {
        // The target takes this first byte as its split seed, so it is random for all three kinds
        // of input.
        QByteArray input(1, char(rng.bounded(256)));
        // Kind 0 is pure noise, 1 is a run of one to six unchanged frames, and 2 is such a run
        // after mutate().
        const int kind = int(rng.bounded(3));
        if (kind == 0) {
            input += randomBytes(rng, int(rng.bounded(200)));
        } else {
            QByteArray stream;
            const int frames = 1 + int(rng.bounded(6));
            for (int f = 0; f < frames; ++f)
                stream += plausibleFrame(rng);
            input += kind == 1 ? stream : mutate(rng, stream);
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
    // Reached only if every call returned, since a crash ends the process before it.
    std::printf("protocol fuzz loop: %d inputs, seed %u, no fault\n", iterations, seed);
    return 0;
}
