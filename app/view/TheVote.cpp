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
    : View(QStringLiteral("qrc:/Vexa/Looks/TheVoteLook.qml"), parent) {
    setObjectName(QStringLiteral("theVote"));
}

TheVote::~TheVote() {
    if (timers_) timers_->clear(clockId_);
}

void TheVote::setTimers(platform::ITimerService* timers) {
    if (timers_ && timers_ != timers) {
        timers_->clear(clockId_);
        clockId_ = 0;
    }
    timers_ = timers;
}

void TheVote::showVote(const TheVoteVo& vo) {
    vo_ = vo;
    title_ = LanguageUtil::getInstance().getText(15);
    options_.clear();
    const int size = qBound(0, vo.size, MAX_OPTIONS);
    for (int i = 0; i < size; ++i)
        options_ << QString(QChar(65 + i));
    selected_ = QList<bool>(size, false);
    current_ = -1;
    foot_ = voteGroup_ = timer_ = true;
    submit_ = result_ = false;
    results_.clear();
    // A clock still running from an earlier vote goes on and counts this one.
    if (!clockId_ && timers_) clockId_ = timers_->setInterval(1000, [this] { tick(); });
    emit stateChanged();
    emit selectionChanged();
}

void TheVote::tick() {
    vo_.second = vo_.second > 0 ? vo_.second - 1 : -1; // a count from the wire may be the smallest int
    if (vo_.second < 0) {
        timers_->clear(clockId_);
        clockId_ = 0;
        return; // the label keeps what it shows
    }
    timerText_ = lib::TimeUtils::getStringBySecond(vo_.second);
    emit timerChanged();
}

QVariantList TheVote::selected() const {
    QVariantList out;
    for (bool s : selected_)
        out << s;
    return out;
}

void TheVote::tapOption(int index) {
    if (index < 0 || index >= selected_.size()) return;
    selected_[index] = !selected_[index];
    if (vo_.voteType == lib::VoteConst::RADI0) {
        if (current_ >= 0 && current_ != index) selected_[current_] = false;
        current_ = index;
    }
    emit selectionChanged();
}

int TheVote::answerMask() const {
    int mask = 0;
    for (int i = 0; i < selected_.size(); ++i)
        if (selected_[i]) mask |= 1 << i;
    return mask;
}

void TheVote::tapFoot() {
    viewEvents().dispatchEvent(fw::Event(FOOT_TAP));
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
        for (int j = 0; j < shown; ++j)
            if (answer & (1 << j)) names[j] << voter.value(QStringLiteral("userName")).toString();
    }
    const int total = int(objs.size());
    results_.clear();
    for (int j = 0; j < shown; ++j) {
        const int count = int(names[j].size());
        // With no voters every bar is empty and reads 0 %.
        const double share = total > 0 ? double(count) / total : 0.0;
        QString tip = names[j].join(QLatin1Char(','));
        tip.replace(QLatin1Char(','), QLatin1Char('\n'));
        results_ << QVariantMap{{QStringLiteral("letter"), QString(QChar(65 + j))},
                                {QStringLiteral("count"), count},
                                {QStringLiteral("percent"), qRound(share * 100)},
                                {QStringLiteral("height"), share * BAR_HEIGHT},
                                {QStringLiteral("colour"), resultColour(j)},
                                {QStringLiteral("tip"), tip}};
    }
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
