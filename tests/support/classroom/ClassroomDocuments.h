#pragma once

#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFile.h"
#include "support/classroom/ClassroomFrameWriter.h"

#include <QList>

namespace vexa::test {

// The file module's pushes that move documents, written from the wire tables with the server's own
// writer: files added to a list (file command 2), a document's state (file command 3) and a media
// file's state (file command 4).
class ClassroomDocuments {
public:
    static QByteArray filesAdded(int roomId, int listId, const QList<ClassroomFile>& files,
                                 int teacher = 1001) {
        ClassroomFrameWriter body;
        body.i32(roomId).i32(listId).i32(files.size());
        for (const ClassroomFile& f : files)
            body.raw(ClassroomBodies::file(f));
        return ClassroomFrameWriter::command(4, 2, teacher, roomId, body.bytes(), 2);
    }
    struct State {
        int id = 0;
        int status = 1;
        int totalPageNum = 1;
        int totalFrames = 0;
        int currentPage = 0;
        int currentFrame = 0;
        double currentPosition = 0;
        int openUserId = 1001;
        QString slideStr;
    };
    static QByteArray documentState(const State& s, int roomId = 1) {
        ClassroomFrameWriter body;
        body.i32(s.id)
            .i8(s.status)
            .i16(s.totalPageNum)
            .i16(s.totalFrames)
            .i16(s.currentPage)
            .i16(s.currentFrame);
        body.f32(s.currentPosition).i32(s.openUserId).utf(s.slideStr);
        return ClassroomFrameWriter::command(4, 3, s.openUserId, roomId, body.bytes(), 2);
    }
    // A media file's play state (file command 4).
    static QByteArray mediaState(int id, int status, float seekTime, int openUserId = 1001, int roomId = 1,
                                 int sequence = 0) {
        ClassroomFrameWriter body;
        body.i32(id).i8(status).f32(seekTime).i32(sequence).i32(openUserId);
        return ClassroomFrameWriter::command(4, 4, openUserId, roomId, body.bytes(), 2);
    }
};

} // namespace vexa::test
