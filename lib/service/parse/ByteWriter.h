#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <utility>

namespace vexa::lib {

// The mirror of ByteReader: appends big-endian values to a growing buffer.
//
// int8 and int16 write the low 8 / 16 bits of the value, so 200 and -56 give the same byte.
// A text whose UTF-8 form is longer than 65,535 bytes cannot be carried: writeUTF refuses it,
// writes nothing and sets failed(). A codec that sees failed() refuses the whole request (logs it
// and returns an empty frame) instead of sending a cut, invalid text.
class ByteWriter {
public:
    static constexpr qsizetype MAX_UTF_BYTES = 65535;

    void writeInt8(int value);
    void writeInt16(int value);
    void writeInt32(int value);
    void writeUInt32(quint32 value);
    void writeFloat(double value);
    void writeBool(bool value);
    void writeUTF(const QString& text);
    // long: an unsigned 64-bit whole number, high half first. A negative or NaN value is written as 0
    // and a fraction is dropped (the wire has no sign and no fraction).
    void writeLong(double value);
    void writeUInt64(quint64 value);
    // decimal text: the UTF of the number's shortest decimal text ("1441708200000", "0", "2.5").
    void writeDecimalText(double value);
    void writeBytes(const QByteArray& bytes);

    static QString decimalText(double value);

    bool failed() const { return failed_; }
    const QByteArray& data() const { return data_; }
    QByteArray take() { return std::exchange(data_, {}); }
    qsizetype size() const { return data_.size(); }

private:
    QByteArray data_;
    bool failed_ = false;
};

} // namespace vexa::lib
