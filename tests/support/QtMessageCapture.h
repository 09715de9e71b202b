#pragma once

#include <QStringList>
#include <QtGlobal>

namespace vexa::test {

// Collects the messages Qt's logging functions (qWarning, qCCritical, ...) write while it lives, with
// their category, as "category: text". Puts the previous handler back when it goes.
class QtMessageCapture {
public:
    QtMessageCapture() {
        current() = this;
        previous_ =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
                current()->lines.append(QString::fromLatin1(context.category ? context.category : "default") +
                                        QStringLiteral(": ") + text);
            });
    }
    ~QtMessageCapture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    QtMessageCapture(const QtMessageCapture&) = delete;
    QtMessageCapture& operator=(const QtMessageCapture&) = delete;

    int count(const QString& text) const {
        int n = 0;
        for (const QString& line : lines)
            n += line.contains(text);
        return n;
    }

    QStringList lines;

private:
    static QtMessageCapture*& current() {
        static QtMessageCapture* capture = nullptr;
        return capture;
    }
    QtMessageHandler previous_;
};

} // namespace vexa::test
