#pragma once

#include "support/classroom/ClassroomFrameWriter.h"

#include <QList>
#include <QPointF>
#include <QString>

namespace vexa::test {

// The bodies of the class's live tools, field by field from the wire tables with the server's own
// writer: chat messages, raised hands, drawings, votes, the countdown and the navigation tab. Each
// returns a body; the session's notice() or reply() puts the header around it.
class ClassroomLiveTools {
public:
    // Chat command 1, the same layout in both directions; the time travels as its decimal text.
    static QByteArray chat(int userId, const QString& nickName, const QString& content,
                           const QString& timeStamp, int contentType = 0, int toUserId = 0) {
        ClassroomFrameWriter w;
        w.i32(userId).i32(toUserId).utf(nickName).utf(content).i32(contentType).utf(timeStamp);
        return w.bytes();
    }
    // User command 15: a hand raised or lowered.
    static QByteArray handsUp(int roomId, int userId, bool up) {
        return ClassroomFrameWriter().i32(roomId).i32(userId).boolean(up).bytes();
    }

    // One drawing element: the sixteen common fields, then the geometry its tool carries.
    struct Element {
        int creatorId = 1001;
        int id = 0;
        int tool = 1; // 1 line, 2 rectangle, 3 free line, 5 circle, 6 ellipse, 8 arrow, 11 text
        quint32 color = 0xFF0000;
        int thickness = 3;
        int alpha = 100;
        QPointF start, end;   // two-point tools
        QList<QPointF> track; // free line
        QString text;         // text, at (x, y)
        double x = 0, y = 0;
        int cmdType = 1; // 1 add, 2 delete, 3 edit
    };
    static QByteArray element(const Element& e) {
        ClassroomFrameWriter w;
        w.i32(e.creatorId).i32(e.id).i32(0).f32(0); // creator, identity, rotation
        w.i32(qint64(e.color)).i8(1).i8(e.thickness).i32(e.alpha).i32(0);
        w.i8(e.tool).boolean(false).f32(e.x).f32(e.y).f32(0).f32(0).i32(e.cmdType);
        switch (e.tool) {
        case 1:
        case 2:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
            w.f32(e.start.x()).f32(e.start.y()).f32(e.end.x()).f32(e.end.y());
            break;
        case 3:
            w.i32(e.track.size());
            for (const QPointF& p : e.track)
                w.f32(p.x()).f32(p.y());
            break;
        case 11:
            w.utf(e.text);
            break;
        default:
            break;
        }
        return w.bytes();
    }
    // Paint command 1 (and each stored command of a page history): file, page, step, operation and
    // the elements.
    static QByteArray drawing(int fileId, int page, const QList<Element>& elements, int frame = 0,
                              int operation = 1) {
        ClassroomFrameWriter w;
        w.i32(fileId).i16(page).i16(frame).i8(operation).i32(elements.size());
        for (const Element& e : elements)
            w.raw(element(e));
        return w.bytes();
    }
    // Paint command 3's answer: the page's stored commands, each already headed by its command header.
    static QByteArray paintHistory(int fileId, int page, const QList<QByteArray>& headedCommands) {
        ClassroomFrameWriter w;
        w.i32(fileId).i16(page).i32(headedCommands.size());
        for (const QByteArray& c : headedCommands)
            w.raw(c);
        return w.bytes();
    }
    // A command base header as a stored command carries it (no forward list).
    static QByteArray commandHeader(int userId, int roomId, quint64 sendTime, int forwardType) {
        return ClassroomFrameWriter().i32(userId).i32(roomId).u64(sendTime).i8(forwardType).bytes();
    }
    // Paint command 4: a page cleared.
    static QByteArray paintClear(int fileId, int page) {
        return ClassroomFrameWriter().i32(fileId).i16(page).bytes();
    }

    // System command 4: a vote starts (kind 1 single, 2 multiple choice).
    static QByteArray voteStart(int voteType, int options, int seconds, const QString& question) {
        return ClassroomFrameWriter().i8(voteType).i8(options).i32(seconds).utf(question).bytes();
    }
    struct VoteAnswer {
        int userId = 0;
        QString userName;
        int answer = 0; // bit i for option i
    };
    // System command 6: the results.
    static QByteArray voteEnd(int options, const QList<VoteAnswer>& answers) {
        ClassroomFrameWriter w;
        w.i8(options).i32(answers.size());
        for (const VoteAnswer& a : answers)
            w.i32(a.userId).utf(a.userName).i8(a.answer);
        return w.bytes();
    }
    // System command 3: the countdown (status 1 start, 2 pause, 3 close, 4 restart, 5 continue).
    static QByteArray countdown(int second, int maxSecond, int status, int visibleRange = 0) {
        return ClassroomFrameWriter().i32(second).i32(maxSecond).i8(visibleRange).i8(status).bytes();
    }
    // System command 9: the room's navigation tab (0 document, 1 media, 2 blackboard, 3 face time).
    static QByteArray navigationTab(int tab) { return ClassroomFrameWriter().i8(tab).bytes(); }
};

} // namespace vexa::test
