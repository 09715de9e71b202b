// A class of thousands: the roads a big class runs through, for 1,000 and 10,000 participants, from
// the server's frames through the codecs, the bound commands and the registry. Each road prints its
// time for both sizes and the 10,000-to-1,000 ratio beside n log n's (13.3) for the lists and log n's
// (1.33) for the burst of 1,000 arrivals.
#include "app/controller/session/ReUserJoinRoom4Mob.h"
#include "lib/controller/session/ReRoomGetRoomListCommand.h"
#include "lib/controller/session/ReUserGetRoomUsersCommand.h"
#include "lib/controller/session/UpdateUserListCommand.h"
#include "lib/events/UserListEvent.h"
#include "lib/events/packer/room/PackRoomGetRoomListEvent.h"
#include "lib/events/packer/user/PackUserGetRoomUsersEvent.h"
#include "lib/events/packer/user/PackUserJoinRoomEvent.h"
#include "platform/LogSink.h"
#include "support/JoinRoadContext.h"
#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"

#include "RealTimeReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cmath>
#include <map>

using namespace vexa;
using namespace vexa::test;

namespace {

constexpr int USER = 6, ROOM = 2;
constexpr int OWN_ID = 3001;
constexpr int BURST = 1000;

ClassroomUser participant(int userId, quint64 joinTime, int role = 1) {
    ClassroomUser u;
    u.userId = userId;
    u.role = role;
    u.userName = QStringLiteral("s%1").arg(userId);
    u.nickName = QStringLiteral("学生%1").arg(userId);
    u.joinTime = joinTime;
    return u;
}

// Join times that do not follow the ids, so every filing lands somewhere inside its list.
quint64 shuffledTime(int i) {
    return 1'700'000'000'000ull + quint64((i * 7919) % 100'003);
}

QList<ClassroomUser> classOf(int n) {
    QList<ClassroomUser> users;
    users.append(participant(1001, 1'699'999'999'000ull, 0));
    for (int i = 0; i < n; ++i)
        users.append(participant(100'000 + i, shuffledTime(i)));
    return users;
}

QByteArray userListFrame(const QList<ClassroomUser>& users) {
    return ClassroomFrameWriter::response(USER, 5, 0, ClassroomBodies::userList(9999, users), OWN_ID);
}

// The session models, the real codecs and the commands of the three roads; the own participant is in.
struct Classroom {
    Classroom() {
        ctx.commands.mapEvent<lib::ReUserGetRoomUsersCommand, lib::PackUserGetRoomUsersEvent>(
            lib::PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST);
        ctx.commands.mapEvent<app::ReUserJoinRoom4Mob, lib::PackUserJoinRoomEvent>(
            lib::PackUserJoinRoomEvent::PACK_USER_JION_ROOM);
        ctx.commands.mapEvent<lib::UpdateUserListCommand>(lib::UserListEvent::UPDATE);
        ctx.commands.mapEvent<lib::ReRoomGetRoomListCommand, lib::PackRoomGetRoomListEvent>(
            lib::PackRoomGetRoomListEvent::GET_ROOM_LIST);
        ctx.signIn(OWN_ID, 1, 1);
    }
    void receive(const QByteArray& frame) { ctx.injector.getInstance<lib::SCPacker>()->unpack(frame); }

    JoinRoadContext ctx;
};

// A road that did not file everyone measures nothing worth printing.
[[noreturn]] void notFiled(Classroom& room) {
    std::fprintf(stderr, "only %d participants filed\n", room.ctx.users()->getMeetingUserNum());
    std::abort();
}

void quiet() {
    platform::LogSink::setWriter([](const QString&) {});
}

void UserList(benchmark::State& state) {
    quiet();
    const QByteArray frame = userListFrame(classOf(int(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Classroom>();
        state.ResumeTiming();
        room->receive(frame);
        state.PauseTiming();
        if (room->ctx.users()->getMeetingUserNum() != state.range(0) + 2) notFiled(*room);
        room.reset();
        state.ResumeTiming();
    }
}

void JoinBurst(benchmark::State& state) {
    quiet();
    const int n = int(state.range(0));
    const QByteArray list = userListFrame(classOf(n));
    QByteArray burst;
    for (int i = 0; i < BURST; ++i) {
        const ClassroomUser u = participant(900'000 + i, shuffledTime(n + i));
        burst += ClassroomFrameWriter::command(USER, 4, u.userId, 1, ClassroomBodies::participant(u), 1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Classroom>();
        room->receive(list);
        state.ResumeTiming();
        room->receive(burst);
        state.PauseTiming();
        if (room->ctx.users()->getMeetingUserNum() != n + 2 + BURST) notFiled(*room);
        room.reset();
        state.ResumeTiming();
    }
}

void RoomList(benchmark::State& state) {
    quiet();
    const int n = int(state.range(0));
    ClassroomScenario scenario = ClassroomScenario::standardClass(1, 0, 0);
    scenario.users = classOf(n);
    scenario.users.append(participant(OWN_ID, shuffledTime(n)));
    const QByteArray list = userListFrame(scenario.users);
    const QByteArray rooms =
        ClassroomFrameWriter::response(ROOM, 4, 0, ClassroomBodies::roomList(scenario), OWN_ID);
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Classroom>();
        room->receive(list);
        state.ResumeTiming();
        room->receive(rooms);
        state.PauseTiming();
        room.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(UserList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(JoinBurst)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(RoomList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RealTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A list files n participants: n log n's ratio. A burst files the same 1,000 into a class of n,
    // each at O(log n): log n's ratio.
    const double nlogn = (10000 * std::log2(10000.0)) / (1000 * std::log2(1000.0));
    const double logn = std::log2(10000.0) / std::log2(1000.0);
    for (const char* road : {"UserList", "JoinBurst", "RoomList"}) {
        const std::string small = std::string(road) + "/1000/min_time:0.500/real_time";
        const std::string large = std::string(road) + "/10000/min_time:0.500/real_time";
        if (!reporter.times.count(small) || !reporter.times.count(large)) continue;
        const double a = reporter.times[small], b = reporter.times[large];
        const bool burst = std::string(road) == "JoinBurst";
        std::printf("%-9s 1,000: %8.2f ms  10,000: %8.2f ms  ratio %5.2f (%s: %.2f)\n", road, a, b, b / a,
                    burst ? "log n" : "n log n", burst ? logn : nlogn);
    }
    benchmark::Shutdown();
    return 0;
}
