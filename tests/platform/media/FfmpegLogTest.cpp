/*
 * Sends lines through av_log and checks which of them reach the application's log writer, and with
 * what prefix. The FFmpeg callback, the Qt filter rules and the log writer are all process-wide,
 * so each is set up for the test and put back afterwards.
 */
#include "platform/media/FfmpegLog.h"
#include "platform/LogSink.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>

extern "C" {
#include <libavutil/log.h>
}

using namespace vexa::platform;

namespace {

const char* testerName(void*) {
    return "tester";
}
const AVClass testerClass = {"tester", testerName, nullptr, LIBAVUTIL_VERSION_INT};
// av_log takes the first field of the object it is given as its AVClass pointer, so cls has to
// stay the first member.
struct Tester {
    const AVClass* cls = &testerClass;
};

// The writer captures this, so the object has to stay where it was built, and the destructor
// removes the writer before the list it fills is gone.
struct Lines {
    Lines() {
        LogSink::setWriter([this](const QString& line) { all << line; });
    }
    ~Lines() { LogSink::setWriter({}); }
    QStringList all;
};

} // namespace

TEST(FfmpegLog, FfmpegsLinesReachTheOneHandlerByLevel) {
    struct Case {
        const char* name;
        int level;
        bool withTrace;
        QString expected; // empty: nothing written
    };
    const QList<Case> cases = {
        {"an error is an error line naming its component", AV_LOG_ERROR, false, "error:ffmpeg: [tester @ "},
        {"a warning too", AV_LOG_WARNING, false, "error:ffmpeg: [tester @ "},
        {"an informative line is a trace line", AV_LOG_INFO, true, "log: "},
        {"which goes with the media trace", AV_LOG_INFO, false, ""},
        {"debug chatter never", AV_LOG_DEBUG, true, ""},
    };
    media::installFfmpegLog();
    Tester tester;
    for (const Case& c : cases) {
        QLoggingCategory::setFilterRules(c.withTrace ? QString() : QStringLiteral("vexa.media.debug=false"));
        Lines lines;
        av_log(&tester, c.level, "frame %d is broken\n", 7);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(lines.all.isEmpty()) << c.name << ": " << lines.all.join('|').toStdString();
            continue;
        }
        ASSERT_EQ(lines.all.size(), 1) << c.name;
        EXPECT_TRUE(lines.all.first().startsWith(c.expected))
            << c.name << ": " << lines.all.first().toStdString();
        // The object's address stands between the two checked parts and differs from run to run.
        // Ending at "broken" also shows that the message's line break was removed.
        EXPECT_TRUE(lines.all.first().endsWith("] frame 7 is broken"))
            << c.name << ": " << lines.all.first().toStdString();
    }
    QLoggingCategory::setFilterRules(QString());
    av_log_set_callback(av_log_default_callback);
}
