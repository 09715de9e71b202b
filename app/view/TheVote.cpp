/*
 * Runs the vote pop-up through its stages: question, submitted, results, closed. Each stage sets
 * the visibility flags and then emits stateChanged(), which makes the look read them again, while
 * options_ and results_ hold the rows. Taps mark rows, and answerMask() folds the marks into one
 * number. The clock runs apart from the stages: showVote() starts it and it ends itself when its
 * count runs out.
 */
#include "app/view/TheVote.h"
#include "lib/constants/VoteConst.h"
#include "lib/utils/LanguageUtil.h"
#include "lib/utils/TimeUtils.h"
#include "platform/ITimerService.h"

#include <QColor>
#include <QVariantMap>

namespace vexa::app {

using lib::LanguageUtil;

TheVote::TheVote(QQuickItem* parent)
    : View(QStringLiteral("qrc:/Vexa/Looks/TheVoteLook.qml"), parent)
    , options_(new TheVoteOptions(this))
    , results_(new TheVoteResults(this)) {
    setObjectName(QStringLiteral("theVote"));
}

TheVote::~TheVote() {
    // The interval's callback holds this, so it must not outlive the pop-up.
    if (timers_) timers_->clear(clockId_);
}

void TheVote::setTimers(platform::ITimerService* timers) {
    if (timers_ && timers_ != timers) {
        // The id belongs to the service that gave it, so it is cleared there and zeroed before the
        // service changes; showVote() can then start a clock on the new one.
        timers_->clear(clockId_);
        clockId_ = 0;
    }
    timers_ = timers;
}

void TheVote::showVote(const TheVoteVo& vo) {
    vo_ = vo;
    title_ = LanguageUtil::getInstance().getText(15);
    options_->reset(qBound(0, vo.size, MAX_OPTIONS));
    current_ = -1;
    foot_ = voteGroup_ = timer_ = true;
    submit_ = result_ = false;
    results_->set({});
    // A clock still running from an earlier vote goes on and counts this one.
    if (!clockId_ && timers_) clockId_ = timers_->setInterval(1000, [this] { tick(); });
    emit stateChanged();
}

void TheVote::tick() {
    vo_.second = vo_.second > 0 ? vo_.second - 1 : -1; // a count from the wire may be the smallest int
    // From 2 the label shows 1, then 0, and the third tick stops the clock. The zeroed id lets the
    // next showVote() start one.
    if (vo_.second < 0) {
        timers_->clear(clockId_);
        clockId_ = 0;
        return; // the label keeps what it shows
    }
    timerText_ = lib::TimeUtils::getStringBySecond(vo_.second);
    emit timerChanged();
}

QStringList TheVote::options() const {
    QStringList out;
    for (const VoteOption& option : options_->rows())
        out << option.letter;
    return out;
}

void TheVote::tapOption(int index) {
    const QList<VoteOption>& rows = options_->rows();
    if (index < 0 || index >= rows.size()) return;
    options_->setChosen(index, !rows[index].chosen);
    // Single choice: tapping A and then C leaves C alone. Tapping C again clears it, and nothing
    // is chosen.
    if (vo_.voteType == lib::VoteConst::RADI0) {
        if (current_ >= 0 && current_ != index) options_->setChosen(current_, false);
        current_ = index;
    }
}

int TheVote::answerMask() const {
    int mask = 0;
    const QList<VoteOption>& rows = options_->rows();
    // Option i is bit i: A and C chosen give 1 + 4 = 5.
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].chosen) mask |= 1 << i;
    return mask;
}

void TheVote::tapFoot() {
    emit notices.footTapped();
}

void TheVote::showSubmitted() {
    foot_ = voteGroup_ = false;
    submit_ = true;
    emit stateChanged();
}

QColor TheVote::resultColour(int option) {
    // A to D as the teacher's client draws them, then four more for the options a byte can carry.
    static const QRgb colours[MAX_OPTIONS] = {0x83CE35, 0x2ABBE4, 0xFABE08, 0xFF6766,
                                              0x9B6BDF, 0xFF9F43, 0x1ABC9C, 0x8395A7};
    return QColor(colours[qBound(0, option, MAX_OPTIONS - 1)]);
}

void TheVote::showVoteResult(const QVariantList& objs, int size) {
    const int shown = qBound(0, size, MAX_OPTIONS);
    QList<QStringList> names(shown);
    for (const QVariant& o : objs) {
        const QVariantMap voter = o.toMap();
        const int answer = voter.value(QStringLiteral("result")).toInt();
        // Bits at or above shown are ignored, so an answer cannot reach past the end of names.
        for (int j = 0; j < shown; ++j)
            if (answer & (1 << j)) names[j] << voter.value(QStringLiteral("userName")).toString();
    }
    // Every voter counts, even one with no option set: 2 of 3 voters on A give 67 % and a bar
    // about 66.7 high. In a multiple choice vote the shares can add up to more than 100 %.
    const int total = int(objs.size());
    QList<VoteResultBar> bars;
    for (int j = 0; j < shown; ++j) {
        const int count = int(names[j].size());
        // With no voters every bar is empty and reads 0 %.
        const double share = total > 0 ? double(count) / total : 0.0;
        QString tip = names[j].join(QLatin1Char(','));
        tip.replace(QLatin1Char(','), QLatin1Char('\n'));
        bars.append(VoteResultBar{QString(QChar(65 + j)), count, qRound(share * 100), share * BAR_HEIGHT,
                                  resultColour(j), tip});
    }
    results_->set(std::move(bars));
    result_ = foot_ = true;
    timer_ = submit_ = false;
    title_ = LanguageUtil::getInstance().getText(16);
    emit stateChanged();
}

void TheVote::closeVote() {
    result_ = foot_ = voteGroup_ = submit_ = timer_ = false;
    emit stateChanged();
}

QString TheVote::footLabel() const {
    return LanguageUtil::getInstance().getText(14);
}

QString TheVote::submitText() const {
    return LanguageUtil::getInstance().getText(18);
}

} // namespace vexa::app
