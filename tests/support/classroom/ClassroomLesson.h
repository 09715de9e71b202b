#pragma once

#include "support/classroom/ClassroomFile.h"
#include "support/classroom/ClassroomLiveTools.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace vexa::test {

class ClassroomSession;
class ScriptedClassroomServer;

// A short lesson the teacher gives on his own, over and over: a two-page picture document opened
// and its page turned, drawings on both pages, the teacher's chat with smileys, a participant who
// comes and goes, a vote with its results and a countdown. It plays the class of the server it is
// given (a living one: chat and hands-up come back to everybody), starts when the first client joins
// a room, and goes to every connection but those of participants in a group room. The document's pages are
// "page1.png" and "page2.png" under the folder "demo/" of the meeting's document base; the texts are Chinese,
// or English with language "en".
class ClassroomLesson : public QObject {
    Q_OBJECT
public:
    static constexpr int DOCUMENT_ID = 501;
    static constexpr int VISITOR_ID = 2010;
    static constexpr int TEACHER_ID = 1001;
    static constexpr int PERIOD_MS = 60'000;

    ClassroomLesson(ScriptedClassroomServer& server, const QString& language);

    // One moment of the lesson: when it comes (ms from the start of a round) and what it does.
    struct Beat {
        int atMs = 0;
        QString what;
        std::function<void()> act;
    };
    const QList<Beat>& beats() const { return beats_; }
    // Plays every beat of a round at once, in order (for tests); the timers are not used.
    void playRound();
    // Starts the rounds now, without waiting for a client.
    void start();
    int rounds() const { return rounds_; }

    // The document as the room lists it.
    ClassroomFile document() const;

signals:
    void beatPlayed(const QString& what);

private:
    struct Texts {
        QString document, greeting, appleNote, arrowText, visitor, visitorHello, question, pleaseVote,
            pageTwo, circleText, praise, goodbye;
    };
    void buildBeats();
    void round();
    void send(const QByteArray& frame);
    void draw(int page, const QList<ClassroomLiveTools::Element>& elements);
    void say(int userId, const QString& nick, const QString& content);
    void showPage(int status, int page);
    QString teacherNick() const;
    // The server's class as it stands when a beat plays.
    ClassroomSession* session() const;

    ScriptedClassroomServer& server_;
    QString language_;
    Texts texts_;
    QList<Beat> beats_;
    QTimer loop_;
    QTimer countdown_;
    int countdownLeft_ = 0;
    QList<QTimer*> pending_;
    int rounds_ = 0;
    int nextElementId_ = 1;
};

} // namespace vexa::test
