#pragma once

#include <QGuiApplication>

namespace vexa::fw {

// The process's application object: no exception thrown below an event's delivery reaches Qt's
// loop (see Fault.h); it is logged with the event's type and the receiver, and the loop goes on.
class Application : public QGuiApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vexa::fw
