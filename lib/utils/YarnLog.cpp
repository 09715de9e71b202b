/*
 * Keeps one process-wide set of counters and writes their changes to the "ui" log. Most setters go
 * through store, which saves the value and then logs what was saved; the user item count has its
 * own pair of step functions. Callers move the other counters by reading one and setting it one
 * higher or lower. Setting the user item count directly, changing the map and resetting log
 * nothing.
 */
#include "lib/utils/YarnLog.h"
#include "lib/utils/Logger.h"

#include <algorithm>

namespace vexa::lib {

namespace {
struct Counters {
    int userNameAudio = 0;
    int userAudio = 0;
    int userJoinMc = 0;
    int kidsAnmContainer = 0;
    int frameShape = 0;
    int rSLPreloader = 0;
    int waitingRing = 0;
    int marqueeSpNum = 0;
    int animationViewNum = 0;
    int audioEnterFrame = 0;
    int userItemNum = 0;
    QVariantMap dicEnterNum;
};

// Built on the first call and kept until the program ends, so all callers share the same object.
Counters& counters() {
    static Counters c;
    return c;
}

const QString yarnTag = QStringLiteral("YarnLog");

// `field` refers straight into the shared counters. The number follows the text without a space,
// so a value of 3 for userAudio is logged as "EnterFrame userAudio3".
void store(int& field, int value, const QString& text, bool floorAtZero = false,
           const QString& tag = yarnTag) {
    // The floor comes before the log, so setting -1 with floorAtZero stores and logs 0; without it
    // -1 is kept.
    field = floorAtZero ? std::max(value, 0) : value;
    Logger::log_ui(tag, text + QString::number(field));
}

void logUserItems(const QString& value) {
    Logger::log_ui(yarnTag, QStringLiteral("TheUserList childNum ===== ") + value);
}
} // namespace

int YarnLog::userNameAudio() {
    return counters().userNameAudio;
}
void YarnLog::setUserNameAudio(int value) {
    store(counters().userNameAudio, value, QStringLiteral("EnterFrame userNameAudio"));
}
int YarnLog::userAudio() {
    return counters().userAudio;
}
void YarnLog::setUserAudio(int value) {
    store(counters().userAudio, value, QStringLiteral("EnterFrame userAudio"), true);
}
int YarnLog::userJoinMc() {
    return counters().userJoinMc;
}
void YarnLog::setUserJoinMc(int value) {
    store(counters().userJoinMc, value, QStringLiteral("EnterFrame UserJoinMc"), true);
}
int YarnLog::kidsAnmContainer() {
    return counters().kidsAnmContainer;
}
void YarnLog::setKidsAnmContainer(int value) {
    store(counters().kidsAnmContainer, value, QStringLiteral("EnterFrame KidsAnmContainer"));
}
int YarnLog::frameShape() {
    return counters().frameShape;
}
void YarnLog::setFrameShape(int value) {
    store(counters().frameShape, value, QStringLiteral("EnterFrame FrameShape"));
}
int YarnLog::rSLPreloader() {
    return counters().rSLPreloader;
}
void YarnLog::setRSLPreloader(int value) {
    store(counters().rSLPreloader, value, QStringLiteral("EnterFrame RSLPreloader"));
}
int YarnLog::waitingRing() {
    return counters().waitingRing;
}
void YarnLog::setWaitingRing(int value) {
    store(counters().waitingRing, value, QStringLiteral("EnterFrame WaitingRing"));
}
int YarnLog::marqueeSpNum() {
    return counters().marqueeSpNum;
}
void YarnLog::setMarqueeSpNum(int value) {
    store(counters().marqueeSpNum, value, QStringLiteral("EnterFrame MarqueeSp"));
}
int YarnLog::animationViewNum() {
    return counters().animationViewNum;
}
void YarnLog::setAnimationViewNum(int value) {
    store(counters().animationViewNum, value, QStringLiteral("AnimationView"), false,
          QStringLiteral("EnterFrame"));
}
int YarnLog::audioEnterFrame() {
    return counters().audioEnterFrame;
}
void YarnLog::setAudioEnterFrame(int value) {
    store(counters().audioEnterFrame, value, QStringLiteral("EnterFrame userItemAudio"), true);
}
int YarnLog::userItemNum() {
    return counters().userItemNum;
}
void YarnLog::setUserItemNum(int value) {
    // Bypasses store, so a caller can set the base for the two step functions without a log line.
    counters().userItemNum = value;
}

// A live reference: what the caller writes lands in the shared map at once. It stays valid over
// reset, which assigns into the same object.
QVariantMap& YarnLog::dicEnterNum() {
    return counters().dicEnterNum;
}

void YarnLog::logUserItemJia() {
    // Stepped before it is printed, so going from 4 logs 5.
    logUserItems(QString::number(++counters().userItemNum));
}
void YarnLog::logUserItemJian() {
    // No floor here: one step down from 0 stores and logs -1.
    logUserItems(QString::number(--counters().userItemNum));
}
void YarnLog::logTheuserItemNum(const QString& text) {
    // Logs the caller's text in the same form and leaves the counter alone.
    logUserItems(text);
}

void YarnLog::reset() {
    counters() = Counters{};
}

} // namespace vexa::lib
