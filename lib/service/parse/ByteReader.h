#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace vexa::lib {

// The one bounded reader every codec decodes with: big-endian, no alignment, no gaps.
//
// Contract for codec writers:
// - Every read checks the bytes left. A read past the end sets failed() and returns 0 / an empty
//   value without moving; once failed, every later read does the same. A codec therefore reads its
//   whole body straight through and checks failed() once, before it raises any event: a failed frame
//   is dropped by the router (with a log line) and the next frame decodes normally.
// - A count read from the wire never sizes a container by itself: readCount() fails the frame when
//   the bytes left cannot hold that many items of the given minimum size.
// - fail() lets a codec reject a frame for a reason of its own (an unknown tag, say).
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(QByteArray data)
        : data_(std::move(data)) {}

    int readInt8();  // sign-extended: 0x80..0xFF read as -128..-1
    int readInt16(); // sign-extended
    int readInt32(); // two's complement
    quint32 readUInt32();
    quint16 readUInt16();
    double readFloat(); // IEEE 754 single, widened
    bool readBool();    // any nonzero byte is true
    // UTF: a uint16 byte count, then that many bytes of UTF-8 (invalid sequences become U+FFFD).
    QString readUTF();
    // long: unsigned 64 bits, high half first, as a 64-bit real (exact below 2^53).
    double readLong();
    quint64 readUInt64();
    // decimal text: a UTF holding a number's decimal text; an empty text reads as 0, one that is no
    // number as NaN.
    double readDecimalText();
    QByteArray readBytes(qsizetype n);
    void skip(qsizetype n);

    // A count of items that follow, read as int32. A negative count gives 0 items; a count whose
    // items (each at least minItemBytes long) cannot fit in the bytes left fails the frame and gives 0.
    int readCount(int minItemBytes);

    void fail() { failed_ = true; }
    bool failed() const { return failed_; }
    bool ok() const { return !failed_; }
    qsizetype remaining() const { return data_.size() - pos_; }
    qsizetype position() const { return pos_; }
    bool atEnd() const { return remaining() == 0; }
    const QByteArray& data() const { return data_; }

private:
    // Reserves n bytes and returns where they start, or nullptr (and fails) when they are not there.
    const uchar* take(qsizetype n);

    QByteArray data_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

} // namespace vexa::lib
