#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstring>

namespace vexa::test {

// A big-endian cursor over a frame body, written from the wire tables and sharing no code with the
// client's codec. A read past the end yields 0 (or an empty text) and clears ok(), so a decoder can
// read a whole layout and check once.
class ClassroomBodyReader {
public:
    explicit ClassroomBodyReader(QByteArray bytes, int at = 0)
        : bytes_(std::move(bytes))
        , pos_(at) {}

    int i8() { return take(1) ? int(qint8(bytes_.at(pos_ - 1))) : 0; }
    int i16() { return take(2) ? int(qint16(be(pos_ - 2, 2))) : 0; }
    int i32() { return take(4) ? int(qint32(quint32(be(pos_ - 4, 4)))) : 0; }
    quint32 u32() { return take(4) ? quint32(be(pos_ - 4, 4)) : 0; }
    quint64 u64() { return take(8) ? be(pos_ - 8, 8) : 0; }
    bool boolean() { return i8() != 0; }
    double f32() {
        const quint32 bits = u32();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    QString utf() {
        const int n = i16() & 0xFFFF;
        if (!take(n)) return {};
        return QString::fromUtf8(bytes_.constData() + pos_ - n, n);
    }
    QByteArray rest() {
        QByteArray out = bytes_.mid(pos_);
        pos_ = int(bytes_.size());
        return out;
    }

    bool ok() const { return ok_; }
    int pos() const { return pos_; }
    int remaining() const { return int(bytes_.size()) - pos_; }

private:
    bool take(int n) {
        if (!ok_ || n < 0 || remaining() < n) {
            ok_ = false;
            return false;
        }
        pos_ += n;
        return true;
    }
    quint64 be(int at, int n) const {
        quint64 v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | quint8(bytes_.at(at + i));
        return v;
    }

    QByteArray bytes_;
    int pos_;
    bool ok_ = true;
};

} // namespace vexa::test
