#pragma once

#include "app/view/ITheVote.h"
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
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString voteContent READ voteContent NOTIFY stateChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY timerChanged)
    Q_PROPERTY(QStringList options READ options NOTIFY stateChanged)
    Q_PROPERTY(QVariantList selected READ selected NOTIFY selectionChanged)
    Q_PROPERTY(bool voteGroupShown READ voteGroupShown NOTIFY stateChanged)
    Q_PROPERTY(bool footShown READ footShown NOTIFY stateChanged)
    Q_PROPERTY(bool timerShown READ timerShown NOTIFY stateChanged)
    Q_PROPERTY(bool submitShown READ submitShown NOTIFY stateChanged)
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY stateChanged)
    Q_PROPERTY(QString footLabel READ footLabel NOTIFY stateChanged)
    Q_PROPERTY(QString submitText READ submitText NOTIFY stateChanged)
    // Each bar as {letter, count, percent, height, colour, tip}.
    Q_PROPERTY(QVariantList results READ results NOTIFY stateChanged)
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
    QStringList options() const { return options_; }
    QVariantList selected() const;
    bool voteGroupShown() const { return voteGroup_; }
    bool footShown() const { return foot_; }
    bool timerShown() const { return timer_; }
    bool submitShown() const { return submit_; }
    bool resultShown() const { return result_; }
    QString footLabel() const;
    QString submitText() const;
    QVariantList results() const { return results_; }
    bool clockRunning() const { return clockId_ != 0; }

    Q_INVOKABLE void tapOption(int index);
    Q_INVOKABLE void tapFoot();

signals:
    void stateChanged();
    void timerChanged();
    void selectionChanged();

private:
    void tick();

    platform::ITimerService* timers_ = nullptr;
    TheVoteVo vo_;
    QString title_;
    QString timerText_;
    QStringList options_;
    QList<bool> selected_;
    int current_ = -1; // the chosen toggle of a single-choice vote
    bool voteGroup_ = false, foot_ = false, timer_ = false, submit_ = false, result_ = false;
    QVariantList results_;
    int clockId_ = 0;
};

} // namespace vexa::app
