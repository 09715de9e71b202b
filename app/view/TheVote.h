#pragma once

#include "app/view/ITheVote.h"
#include "app/view/TheVoteModels.h"
#include "framework/View.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// The vote pop-up: the question, one lettered toggle per option, the clock and the footer that
// submits and, after the results, closes. One instance for the run; it lies in the pop-up layer.
class TheVote : public fw::View, public ITheVote {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the room screen, drawn by its look")
    Q_PROPERTY(QString title READ title NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString voteContent READ voteContent NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString timerText READ timerText NOTIFY timerChanged FINAL)
    Q_PROPERTY(vexa::app::TheVoteOptions* options READ optionRows CONSTANT FINAL)
    Q_PROPERTY(bool voteGroupShown READ voteGroupShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool footShown READ footShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool timerShown READ timerShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool submitShown READ submitShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString footLabel READ footLabel NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString submitText READ submitText NOTIFY stateChanged FINAL)
    Q_PROPERTY(vexa::app::TheVoteResults* results READ resultRows CONSTANT FINAL)
public:
    // The answer is one byte: at most eight options.
    static constexpr int MAX_OPTIONS = 8;
    static constexpr int BAR_HEIGHT = 100;

    explicit TheVote(QQuickItem* parent = nullptr);
    ~TheVote() override;

    void setTimers(platform::ITimerService* timers) override;
    void showVote(const TheVoteVo& vo) override;
    int answerMask() const override;
    void showSubmitted() override;
    void showVoteResult(const QVariantList& objs, int size) override;
    void closeVote() override;

    // The colour of option j's bar.
    static QColor resultColour(int option);

    const TheVoteVo& vote() const { return vo_; }
    QString title() const { return title_; }
    QString voteContent() const { return vo_.description; }
    QString timerText() const { return timerText_; }
    // The letters offered, in order.
    QStringList options() const;
    TheVoteOptions* optionRows() const { return options_; }
    bool voteGroupShown() const { return voteGroup_; }
    bool footShown() const { return foot_; }
    bool timerShown() const { return timer_; }
    bool submitShown() const { return submit_; }
    bool resultShown() const { return result_; }
    QString footLabel() const;
    QString submitText() const;
    const QList<VoteResultBar>& results() const { return results_->rows(); }
    TheVoteResults* resultRows() const { return results_; }
    bool clockRunning() const { return clockId_ != 0; }

    Q_INVOKABLE void tapOption(int index);
    Q_INVOKABLE void tapFoot();

signals:
    void stateChanged();
    void timerChanged();

private:
    void tick();

    platform::ITimerService* timers_ = nullptr;
    TheVoteVo vo_;
    QString title_;
    QString timerText_;
    TheVoteOptions* options_;
    int current_ = -1; // the chosen toggle of a single-choice vote
    bool voteGroup_ = false, foot_ = false, timer_ = false, submit_ = false, result_ = false;
    TheVoteResults* results_;
    int clockId_ = 0;
};

} // namespace vexa::app
