#pragma once

#include "app/view/TheVoteVo.h"
#include "framework/ViewFace.h"

#include <QObject>

#include <QString>
#include <QVariantList>

namespace vexa::platform {
class ITimerService;
}

namespace vexa::app {

// What the vote pop-up raises: a tap on its footer.
class TheVoteSignals : public QObject {
    Q_OBJECT
signals:
    void footTapped();
};

// What the vote pop-up's mediator may do to it.
class ITheVote : public virtual fw::ViewFace {
public:
    TheVoteSignals notices;

    virtual void setTimers(platform::ITimerService* timers) = 0;
    virtual void showVote(const TheVoteVo& vo) = 0;
    // The chosen options as a bit mask (option i adds 2^i); 0 when nothing is chosen.
    virtual int answerMask() const = 0;
    // After a submit: the options and the footer give way to the submitted area.
    virtual void showSubmitted() = 0;
    // Voter objects {userId, userName, result}; the names are the ones to show.
    virtual void showVoteResult(const QVariantList& objs, int size) = 0;
    virtual void closeVote() = 0;
};

} // namespace vexa::app
