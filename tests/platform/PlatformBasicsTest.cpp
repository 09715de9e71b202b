/*
 * Drives the small platform helpers by hand and compares what they report with an expected trace.
 * The lifecycle, invocation and timer checks use objects of their own, while StageReference and
 * LogSink are reached through static calls, so their checks put the shared stage or filter back
 * afterwards. Log output is observed by pointing file descriptors 1 and 2 at temporary files while
 * a callback runs, then reading those files back as lines.
 */
#include "platform/Invocation.h"
#include "platform/Lifecycle.h"
#include "platform/LogSink.h"
#include "platform/ManualTimerService.h"
#include "platform/StageReference.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace vexa::platform;

TEST(Lifecycle, QuitsWhenSentToTheBackgroundNotWhenItLosesFocus) {
    struct Case {
        Qt::ApplicationState state;
        bool quits;
    };
    for (auto c : {Case{Qt::ApplicationInactive, false}, Case{Qt::ApplicationActive, false},
                   Case{Qt::ApplicationHidden, true}, Case{Qt::ApplicationSuspended, true}}) {
        int quits = 0;
        Lifecycle lifecycle([&] { ++quits; });
        lifecycle.onStateChanged(c.state);
        EXPECT_EQ(quits, c.quits ? 1 : 0) << "state " << int(c.state);
    }
}

TEST(Invocation, TheFirstArgumentOfTheFirstInvocationIsHeldForTheListener) {
    Invocation invocation;
    invocation.invoke({"vexaapp://a=1", "ignored"});
    invocation.invoke({"vexaapp://second"});
    QStringList heard;
    invocation.setListener([&](const QString& arg) { heard << arg; });
    invocation.setListener([&](const QString& arg) { heard << arg; });
    EXPECT_EQ(heard, QStringList({"vexaapp://a=1"}));

    // The opposite order, with the listener present before the invocation. An empty argument list
    // is delivered as an empty string, so heard ends with the bare prefix.
    Invocation empty;
    empty.setListener([&](const QString& arg) { heard << "empty:" + arg; });
    empty.invoke({});
    EXPECT_EQ(heard.last(), "empty:") << "no argument still counts as the invocation";
}

TEST(ManualTimerService, FiresInTimeOrderAndOnlyWhenAdvanced) {
    ManualTimerService timers;
    QStringList trace;
    int ticks = 0;
    const int interval = timers.setInterval(1000, [&] {
        trace << QString("tick@%1").arg(timers.getTimer());
        ++ticks;
    });
    timers.setTimeout(1500, [&] { trace << QString("once@%1").arg(timers.getTimer()); });
    const int cancelled = timers.setTimeout(500, [&] { trace << "cancelled"; });
    // Cleared before its due time of 500, which the first advance passes, so a timer that survived
    // would show in the trace at 999.
    timers.clear(cancelled);
    timers.advance(999);
    EXPECT_TRUE(trace.isEmpty());
    // 999 + 2001 brings the clock to exactly 3000, and a timer due at the end of the step still
    // fires. Inside a callback getTimer() gives that timer's own due time, not the 3000 being
    // advanced to.
    timers.advance(2001);
    EXPECT_EQ(trace, QStringList({"tick@1000", "once@1500", "tick@2000", "tick@3000"}));
    timers.clear(interval);
    timers.advance(5000);
    EXPECT_EQ(ticks, 3);
    // 999 + 2001 + 5000: the clock moves on even when no timer is left to fire.
    EXPECT_EQ(timers.getTimer(), 8000);
    EXPECT_EQ(timers.pendingCount(), 0);
}

TEST(StageReference, StoresRemovesAndNamesStages) {
    // The stages are static, so one left by another test would make the removal below succeed.
    StageReference::reset();
    EXPECT_FALSE(StageReference::removeStage());
    try {
        StageReference::getStage("nowhere");
        FAIL() << "an id never stored fails";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot get Stage (\"nowhere\") before it has been set.");
    }
    QQuickWindow window;
    StageReference::setStage(&window);
    EXPECT_EQ(StageReference::getStage(), &window);
    EXPECT_EQ(StageReference::getStageId(&window), "stageDefault");
    EXPECT_TRUE(StageReference::removeStage());
    EXPECT_EQ(StageReference::getStage(), nullptr) << "a removed id stays known and gives an empty stage";
    // removeStage() leaves the id known, so the state is reset for whatever test runs next in this
    // process.
    StageReference::reset();
}

TEST(LogSink, TheStampIsTheLocalTimeWithItsZone) {
    // Formatted independently through QDateTime; retried in case the second turns in between.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QDateTime now = QDateTime::currentDateTime();
        const int offset = now.offsetFromUtc();
        // The zone is hours times 100 plus minutes, padded to four digits, with the sign written
        // separately. An offset of 19800 seconds gives 5 * 100 + 330 % 60 = 530, shown as +0530.
        const QString expected =
            QStringLiteral("[%1 GMT%2%3]")
                .arg(now.toString(QStringLiteral("HH:mm:ss")), offset < 0 ? "-" : "+")
                .arg(qAbs(offset) / 3600 * 100 + qAbs(offset) / 60 % 60, 4, 10, QChar('0'));
        if (vexa::platform::LogSink::stamp() == expected) return;
    }
    FAIL() << vexa::platform::LogSink::stamp().toStdString();
}

namespace {

// What the process writes to standard output and standard error while `body` runs; the streams are
// flushed afterwards unless `flush` is false.
struct Streams {
    QStringList out, err;
};
// If a temporary file cannot be opened, body is not run and both lists come back empty, which the
// callers' size assertions then catch. The descriptors are process-wide, so output from other
// threads during body would be captured too.
Streams captureStreams(const std::function<void()>& body, bool flush = true) {
    QTemporaryFile outFile, errFile;
    if (!outFile.open() || !errFile.open()) return {};
    // Text buffered before the switch must leave now, or it would be flushed into the capture
    // files later.
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(1), savedErr = dup(2);
    dup2(outFile.handle(), 1);
    dup2(errFile.handle(), 2);
    body();
    // Without this flush, text still sitting in the stdio buffers goes to the restored descriptors
    // instead of the files. A line found in the result was therefore written out by the code under
    // test.
    if (flush) {
        std::fflush(stdout);
        std::fflush(stderr);
    }
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    auto lines = [](QTemporaryFile& f) {
        // A second QFile reads from the start, while the temporary file's own descriptor shares
        // its offset with the redirected stream and stands at the end. Skipping empty parts drops
        // the piece after the last newline, so the list size is the number of non-blank lines.
        QFile read(f.fileName());
        read.open(QIODevice::ReadOnly);
        return QString::fromUtf8(read.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    return {lines(outFile), lines(errFile)};
}

} // namespace

TEST(LogSink, FailuresReachStandardErrorTooInTheSameRedactedLines) {
    LogSink::setFilter(
        [](const QString& line) { return QString(line).replace(QStringLiteral("tok123"), "***"); });
    const Streams s = captureStreams([] {
        LogSink::log(QStringLiteral("joined with tok123"));
        LogSink::error(QStringLiteral("refused tok123"));
        // A named category is put in brackets before the text, while the category "default" is
        // left out, as the "lost" message shows.
        LogSink::handleQtMessage(QtWarningMsg, "qt.network", QStringLiteral("host tok123 unreachable"));
        LogSink::handleQtMessage(QtDebugMsg, "qt.network", QStringLiteral("reading"));
        LogSink::handleQtMessage(QtCriticalMsg, "default", QStringLiteral("lost"));
        LogSink::log(QStringLiteral("学生 😀 ") + QString(5000, QChar(u'名')));
    });
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // filter set for later tests.
    LogSink::setFilter({});
    ASSERT_EQ(s.out.size(), 6) << s.out.join('|').toStdString();
    EXPECT_TRUE(s.out[5].endsWith(QStringLiteral("]学生 😀 ") + QString(5000, QChar(u'名'))))
        << "any text, as UTF-8, however long";
    EXPECT_TRUE(s.out[0].startsWith(QStringLiteral("log: [")) &&
                s.out[0].endsWith(QStringLiteral("joined with ***")));
    EXPECT_TRUE(s.out[3].endsWith(QStringLiteral("[qt.network] reading")));
    const QStringList failures = {QStringLiteral("error:refused ***"),
                                  QStringLiteral("error:[qt.network] host *** unreachable"),
                                  QStringLiteral("error:lost")};
    EXPECT_EQ(s.err, failures) << "only warnings and errors, each once and as on standard output";
    // Entries 1, 2 and 4 are the error, the warning and the critical message; the two plain logs
    // and the debug message appear on standard output alone.
    EXPECT_EQ((QStringList{s.out[1], s.out[2], s.out[4]}), failures);
}

TEST(LogSink, ABurstOnTheMainThreadIsWrittenOnceTheLoopTurns) {
    // Stays -1 if the timer callback never runs, so the check for 0 cannot pass by accident.
    qint64 writtenInside = -1;
    const Streams s = captureStreams(
        [&] {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                for (int i = 0; i < 3; ++i)
                    LogSink::log(QStringLiteral("add user:%1").arg(i));
                struct stat out {};
                // Descriptor 1 is the capture file here, so its size counts what has really been
                // written and leaves out anything still buffered.
                fstat(1, &out);
                writtenInside = out.st_size;
                // Queued rather than called directly, so the loop takes another turn after the
                // burst, in which the lines can be written.
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            });
            loop.exec();
        },
        false);
    EXPECT_EQ(writtenInside, 0) << "nothing is written while the burst runs";
    ASSERT_EQ(s.out.size(), 3) << "every line is out once the loop has turned, without a flush of ours";
    EXPECT_TRUE(s.out[2].endsWith(QStringLiteral("add user:2")));
}
