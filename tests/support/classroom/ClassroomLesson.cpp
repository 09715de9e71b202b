/*
 * Plays a repeating, scripted lesson to the clients of the scripted server. The constructor
 * prepares the session's scenario and the texts, buildBeats() turns them into timed steps, and
 * round() gives each step its own single-shot timer, while playRound() runs the same steps at
 * once. The steps build frames through say(), draw() and showPage() or directly, and send() passes
 * them to connections. They also change the scenario, stored drawings and votes held by the
 * session, so a session has to exist for as long as beats can run.
 */
#include "support/classroom/ClassroomLesson.h"

#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomDocuments.h"
#include "support/classroom/ScriptedClassroomServer.h"

#include <cmath>

namespace vexa::test {

namespace {
constexpr int PAINT = 3, CHAT = 5, USER = 6, SYSTEM = 7;
constexpr int FORWARD_ALL_SESSION = 1, FORWARD_IN_CLASSROOM = 2, FORWARD_EXCEPT_SENDER = 3;
constexpr int MAIN_ROOM = 1;
constexpr int STATUS_OPEN = 1, STATUS_SYNC = 4;
constexpr int COUNTDOWN_START = 1, COUNTDOWN_CLOSE = 3, COUNTDOWN_CONTINUE = 5;
constexpr int COUNTDOWN_SECONDS = 30;
constexpr int PICTURE_PACKAGE = 6;
const QString SMILEY = QStringLiteral("发送表情：");

QString chatHtml(const QString& text) {
    return QStringLiteral("<font face='Arial' color='#333333' size='12'>") + text + QStringLiteral("</font>");
}
} // namespace

namespace {
// A hand-drawn ring around a centre: a little more than one turn.
QList<QPointF> loop(QPointF centre, double rx, double ry) {
    QList<QPointF> points;
    for (int i = 0; i <= 28; ++i) {
        // The 29 points run from -2.2 to about 4.58 radians, one turn plus 0.5, so the ends
        // overlap. The sine keeps the radii within 4 percent of the given ones. With centre (200,
        // 285) and radii 105 and 125 the first point is about (138, 184).
        const double a = -2.2 + i * (2 * M_PI + 0.5) / 28;
        const double wobble = 1 + 0.04 * std::sin(i * 1.3);
        points << centre + QPointF(rx * wobble * std::cos(a), ry * wobble * std::sin(a));
    }
    return points;
}
} // namespace

ClassroomLesson::ClassroomLesson(ScriptedClassroomServer& server, const QString& language)
    : QObject(&server)
    , server_(server)
    , language_(language) {
    if (!server_.session()) server_.serveClass();
    ClassroomScenario& s = server_.session()->scenario();
    s.live = true;
    const bool en = language_ == QLatin1String("en");
    if (en) {
        const QStringList names = {QStringLiteral("Lily"), QStringLiteral("Tom"), QStringLiteral("Lucy")};
        for (ClassroomUser& u : s.users) {
            if (u.userId == TEACHER_ID) u.nickName = QStringLiteral("Ms Wang");
            // Ids 2001 to 2003 map to indexes 0 to 2; an id outside that range is not renamed
            // here.
            const int i = u.userId - 2001;
            if (i >= 0 && i < names.size()) u.nickName = names.at(i);
        }
        // The values are matched to the fields by position, so both language lists need the same
        // twelve entries in the same order.
        texts_ = {
            QStringLiteral("Fruit"),
            QStringLiteral("Hello, everyone! Today we meet some fruit. ") + SMILEY + QStringLiteral("微笑"),
            QStringLiteral("A is the apple."),
            QStringLiteral("apple"),
            QStringLiteral("Max"),
            QStringLiteral("Hello, teacher! ") + SMILEY + QStringLiteral("挥手"),
            QStringLiteral("Which one is the banana?"),
            QStringLiteral("Please vote now! ") + SMILEY + QStringLiteral("举手"),
            QStringLiteral("Page two: how many apples can you count? ") + SMILEY + QStringLiteral("思考"),
            QStringLiteral("4"),
            QStringLiteral("Well done! B is the banana. ") + SMILEY + QStringLiteral("点赞"),
            QStringLiteral("Once more from the start! ") + SMILEY + QStringLiteral("玫瑰")};
    } else {
        texts_ = {QStringLiteral("认识水果"),
                  QStringLiteral("同学们好！今天我们来认识水果。") + SMILEY + QStringLiteral("微笑"),
                  QStringLiteral("A 是苹果。"),
                  QStringLiteral("苹果"),
                  QStringLiteral("小明"),
                  QStringLiteral("老师好！") + SMILEY + QStringLiteral("挥手"),
                  QStringLiteral("哪一个是香蕉？"),
                  QStringLiteral("请大家投票！") + SMILEY + QStringLiteral("举手"),
                  QStringLiteral("第二页：数一数，一共有几个苹果？") + SMILEY + QStringLiteral("思考"),
                  QStringLiteral("4"),
                  QStringLiteral("答对了！B 是香蕉。") + SMILEY + QStringLiteral("点赞"),
                  QStringLiteral("我们再来一遍！") + SMILEY + QStringLiteral("玫瑰")};
    }
    // document() copies the title and the teacher's nickname, so texts and nicknames have to be
    // set before this. Without a room 1 the document is not listed.
    if (ClassroomRoom* main = s.room(MAIN_ROOM)) main->files.prepend(document());
    buildBeats();

    countdown_.setInterval(1000);
    // One tick a second: after the opening 30 the notices carry 29 down to 1 as continue, then 0
    // as close, and the timer stops itself. In a timed round that is at 40 s, as the countdown
    // starts at 10 s.
    connect(&countdown_, &QTimer::timeout, this, [this] {
        ClassroomSession* s = server_.session();
        --countdownLeft_;
        if (countdownLeft_ <= 0) countdown_.stop();
        send(s->notice(
            SYSTEM, 3, TEACHER_ID, MAIN_ROOM,
            ClassroomLiveTools::countdown(countdownLeft_, COUNTDOWN_SECONDS,
                                          countdownLeft_ > 0 ? COUNTDOWN_CONTINUE : COUNTDOWN_CLOSE),
            FORWARD_IN_CLASSROOM));
    });
    // round() discards timers that have not fired yet, so the period has to exceed the last beat
    // at 50000 ms or the end of the lesson is lost.
    loop_.setInterval(PERIOD_MS);
    connect(&loop_, &QTimer::timeout, this, &ClassroomLesson::round);
    connect(&server_, &ScriptedClassroomServer::frameReceived, this, [this](int index) {
        const ReceivedFrame& f = server_.frames().at(index);
        // While the loop runs, further requests of this kind are ignored, so a second client joins
        // the lesson in progress instead of restarting it.
        if (!loop_.isActive() && f.appModule == USER && f.commandType == 1) start();
    });
}

ClassroomFile ClassroomLesson::document() const {
    ClassroomFile f;
    f.id = DOCUMENT_ID;
    f.fileName = texts_.document;
    f.fileType = PICTURE_PACKAGE;
    f.status = 0;
    f.creatorId = TEACHER_ID;
    f.createUser = teacherNick();
    f.pathUrl = QStringLiteral("demo/");
    f.relativePath = f.pathUrl;
    f.ext = QStringLiteral("png");
    // The page count has to agree with the picture names below, the 2 in showPage() and the pages
    // cleared by the opening beat.
    f.totalPageNum = 2;
    f.currentPage = 0;
    f.currentFrame = 0;
    f.pagePicUrls = {QStringLiteral("page1.png"), QStringLiteral("page2.png")};
    f.roomIds = QStringLiteral("1|");
    return f;
}

ClassroomSession* ClassroomLesson::session() const {
    return server_.session();
}

QString ClassroomLesson::teacherNick() const {
    // Looked up at each call, so a later change of nickname shows in the next beat; no session or
    // no such user gives an empty name.
    const ClassroomUser* t = server_.session() ? server_.session()->scenario().user(TEACHER_ID) : nullptr;
    return t ? t->nickName : QString();
}

void ClassroomLesson::start() {
    loop_.start();
    // A QTimer first fires after a full interval, so the first round is started directly.
    round();
}

void ClassroomLesson::round() {
    // Timers of the previous round are dropped, fired or not; otherwise they would pile up as
    // children of the lesson.
    for (QTimer* t : std::as_const(pending_))
        t->deleteLater();
    pending_.clear();
    ++rounds_;
    for (const Beat& beat : std::as_const(beats_)) {
        auto* t = new QTimer(this);
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, [this, beat] {
            beat.act();
            emit beatPlayed(beat.what);
        });
        t->start(beat.atMs);
        pending_ << t;
    }
}

// Runs the beats in list order without waiting and leaves the timers of a timed round alone.
// Control does not return to the event loop between beats, so the countdown timer is started and
// stopped again without a tick.
void ClassroomLesson::playRound() {
    ++rounds_;
    for (const Beat& beat : std::as_const(beats_)) {
        beat.act();
        emit beatPlayed(beat.what);
    }
}

void ClassroomLesson::send(const QByteArray& frame) {
    // The lesson is the main room's: a participant known to sit in a group room does not get it.
    for (int connection = 1; connection <= server_.connectionCount(); ++connection) {
        const ClassroomUser* u = session()->scenario().user(session()->userOf(connection));
        // A connection with no known participant gives a null u and still receives the frame. The
        // room alone decides: the forward type inside the frame, such as everyone except the
        // sender, is not consulted.
        if (u && u->roomId != MAIN_ROOM) continue;
        server_.sendTo(connection, frame);
    }
}

void ClassroomLesson::draw(int page, const QList<ClassroomLiveTools::Element>& elements) {
    // Ids are given on a copy, and the counter runs on across rounds: two elements drawn at
    // counter 5 become 5 and 6, and the next call starts at 7.
    QList<ClassroomLiveTools::Element> numbered = elements;
    for (auto& e : numbered)
        e.id = nextElementId_++;
    const QByteArray body = ClassroomLiveTools::drawing(DOCUMENT_ID, page, numbered);
    server_.session()->storeDrawing(DOCUMENT_ID, page, TEACHER_ID, MAIN_ROOM, body);
    send(server_.session()->notice(PAINT, 1, TEACHER_ID, MAIN_ROOM, body, FORWARD_EXCEPT_SENDER));
}

void ClassroomLesson::say(int userId, const QString& nick, const QString& content) {
    ClassroomSession* s = server_.session();
    send(s->notice(CHAT, 1, userId, MAIN_ROOM,
                   ClassroomLiveTools::chat(userId, nick, chatHtml(content), QString::number(s->clock())),
                   FORWARD_IN_CLASSROOM));
}

void ClassroomLesson::showPage(int status, int page) {
    // A newcomer's initial data shows the document where the class is.
    ClassroomScenario& sc = server_.session()->scenario();
    if (ClassroomRoom* main = sc.room(MAIN_ROOM)) {
        main->focusDocument = DOCUMENT_ID;
        for (ClassroomFile& f : main->files)
            if (f.id == DOCUMENT_ID) {
                f.status = status;
                f.currentPage = page;
            }
    }
    ClassroomDocuments::State state;
    state.id = DOCUMENT_ID;
    state.status = status;
    state.totalPageNum = 2;
    state.currentPage = page;
    state.currentFrame = 0;
    state.openUserId = TEACHER_ID;
    send(ClassroomDocuments::documentState(state, MAIN_ROOM));
}

// Times are milliseconds from the start of the round. The list also has to stay in time order,
// since playRound() goes by position and the vote, for one, has to open before its results. The
// lambdas read texts, nicknames and session when they run, not here.
void ClassroomLesson::buildBeats() {
    using E = ClassroomLiveTools::Element;
    const auto teacher = [this] { return teacherNick(); };
    beats_ = {
        {0, QStringLiteral("open"),
         [this] {
             // A new round starts on clean pages.
             for (int page : {0, 1}) {
                 // Elements get fresh ids each round, so unless both the stored and the shown
                 // drawings are cleared they would add up from round to round.
                 session()->clearDrawings(DOCUMENT_ID, page);
                 send(session()->notice(PAINT, 4, TEACHER_ID, MAIN_ROOM,
                                        ClassroomLiveTools::paintClear(DOCUMENT_ID, page),
                                        FORWARD_IN_CLASSROOM));
             }
             send(session()->notice(SYSTEM, 9, TEACHER_ID, MAIN_ROOM, ClassroomLiveTools::navigationTab(0),
                                    FORWARD_IN_CLASSROOM));
             showPage(STATUS_OPEN, 0);
         }},
        {1500, QStringLiteral("greeting"), [this, teacher] { say(TEACHER_ID, teacher(), texts_.greeting); }},
        {3000, QStringLiteral("highlight"),
         [this] {
             // Rectangles are filled: a pale one marks, a free line rings.
             E mark;
             mark.tool = 2;
             mark.color = 0xFFD600;
             mark.alpha = 35;
             mark.start = {110, 165};
             mark.end = {290, 405};
             E ring;
             ring.tool = 3;
             ring.color = 0xE02020;
             ring.thickness = 5;
             // The centre is the middle of the mark, (110 + 290) / 2 = 200 and (165 + 405) / 2 =
             // 285, and the radii are a little above its half sizes 90 and 120, so the two shapes
             // have to move together.
             ring.track = loop({200, 285}, 105, 125);
             draw(0, {mark, ring});
         }},
        {4500, QStringLiteral("arrow"),
         [this, teacher] {
             E arrow;
             arrow.tool = 8;
             arrow.color = 0x1565C0;
             arrow.thickness = 5;
             arrow.start = {330, 540};
             arrow.end = {245, 420};
             E label;
             label.tool = 11;
             label.color = 0x1565C0;
             label.thickness = 28;
             label.x = 345;
             label.y = 515;
             label.text = texts_.arrowText;
             draw(0, {arrow, label});
             say(TEACHER_ID, teacher(), texts_.appleNote);
         }},
        {6000, QStringLiteral("arrival"),
         [this] {
             ClassroomUser visitor =
                 ClassroomUser::member(VISITOR_ID, QStringLiteral("visitor"), texts_.visitor, 4);
             visitor.joinTime = session()->clock();
             // The visitor may still be listed if the departure of an earlier round has not run,
             // and the check avoids a second entry. The arrival is announced either way.
             if (!session()->scenario().user(VISITOR_ID)) session()->scenario().users << visitor;
             send(session()->notice(USER, 4, VISITOR_ID, MAIN_ROOM, ClassroomBodies::participant(visitor),
                                    FORWARD_ALL_SESSION));
         }},
        {7500, QStringLiteral("visitor chat"),
         [this] { say(VISITOR_ID, texts_.visitor, texts_.visitorHello); }},
        {9000, QStringLiteral("vote"),
         [this] {
             // The results beat reports whatever votes the session holds, so those of the last
             // round have to go before the question is asked.
             session()->clearVotes();
             send(session()->notice(SYSTEM, 4, TEACHER_ID, MAIN_ROOM,
                                    ClassroomLiveTools::voteStart(1, 3, 15, texts_.question),
                                    FORWARD_IN_CLASSROOM));
         }},
        {9500, QStringLiteral("vote chat"),
         [this, teacher] { say(TEACHER_ID, teacher(), texts_.pleaseVote); }},
        {10000, QStringLiteral("countdown"),
         [this] {
             // Every second of the countdown comes from the server.
             countdownLeft_ = COUNTDOWN_SECONDS;
             send(session()->notice(
                 SYSTEM, 3, TEACHER_ID, MAIN_ROOM,
                 ClassroomLiveTools::countdown(countdownLeft_, COUNTDOWN_SECONDS, COUNTDOWN_START),
                 FORWARD_IN_CLASSROOM));
             // The counter is set first because a tick takes one off before sending: the first, a
             // second from now, says 29.
             countdown_.start();
         }},
        {18000, QStringLiteral("page turn"), [this] { showPage(STATUS_SYNC, 1); }},
        {20000, QStringLiteral("counting"),
         [this] {
             E ring;
             ring.tool = 3;
             ring.color = 0x2E7D32;
             ring.thickness = 5;
             ring.track = loop({400, 305}, 350, 110);
             E underline;
             underline.tool = 1;
             underline.color = 0x1565C0;
             underline.thickness = 4;
             underline.start = {120, 450};
             underline.end = {680, 450};
             E tick;
             tick.tool = 3;
             tick.color = 0xE02020;
             tick.thickness = 6;
             tick.track = {{600, 500}, {630, 530}, {700, 455}};
             E count;
             count.tool = 11;
             count.color = 0x2E7D32;
             count.thickness = 40;
             count.x = 520;
             count.y = 480;
             count.text = texts_.circleText;
             draw(1, {ring, underline, tick, count});
         }},
        {22000, QStringLiteral("page two"), [this, teacher] { say(TEACHER_ID, teacher(), texts_.pageTwo); }},
        {25000, QStringLiteral("results"),
         [this, teacher] {
             // Scripted answers come first, then the visitor's if present, then the votes held by
             // the session. With the visitor and no session votes the result is three answers of 2
             // and one of 1.
             QList<ClassroomLiveTools::VoteAnswer> answers = {{2001, QStringLiteral("student1"), 2},
                                                              {2002, QStringLiteral("student2"), 2},
                                                              {2003, QStringLiteral("student3"), 1}};
             if (session()->scenario().user(VISITOR_ID))
                 answers.append({VISITOR_ID, QStringLiteral("visitor"), 2});
             for (auto it = session()->votes().begin(); it != session()->votes().end(); ++it) {
                 const ClassroomUser* u = session()->scenario().user(it.key());
                 answers.append({it.key(), u ? u->userName : QString(), it.value()});
             }
             send(session()->notice(SYSTEM, 6, TEACHER_ID, MAIN_ROOM, ClassroomLiveTools::voteEnd(3, answers),
                                    FORWARD_IN_CLASSROOM));
             say(TEACHER_ID, teacher(), texts_.praise);
         }},
        {38000, QStringLiteral("departure"),
         [this] {
             // The visitor leaves the scenario as well as being announced, so lists built from it
             // afterwards are right and the next arrival adds a fresh entry.
             session()->scenario().users.removeIf(
                 [](const ClassroomUser& u) { return u.userId == VISITOR_ID; });
             send(session()->notice(USER, 2, VISITOR_ID, MAIN_ROOM,
                                    ClassroomFrameWriter().i32(VISITOR_ID).i32(MAIN_ROOM).bytes(),
                                    FORWARD_ALL_SESSION));
         }},
        {41000, QStringLiteral("countdown closed"),
         [this] {
             // In a timed round the ticks ended a second earlier and this close repeats theirs; in
             // playRound() this is what stops the timer started by the countdown beat.
             countdown_.stop();
             send(session()->notice(SYSTEM, 3, TEACHER_ID, MAIN_ROOM,
                                    ClassroomLiveTools::countdown(0, 30, COUNTDOWN_CLOSE),
                                    FORWARD_IN_CLASSROOM));
         }},
        {50000, QStringLiteral("once more"), [this, teacher] { say(TEACHER_ID, teacher(), texts_.goodbye); }},
    };
}

} // namespace vexa::test
