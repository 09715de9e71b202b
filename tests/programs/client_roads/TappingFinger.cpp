// Built into a copy of the client for the road tests: a finger that taps, in order, the items named
// in VEXA_TAPS ("btnGroup2,btnQuit") as each comes on screen, and writes to standard error what it
// tapped and the texts of the items named in VEXA_TAP_READ. The client itself is the real one.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

QQuickItem* findShown(QQuickItem* item, const QString& name) {
    if (!item->isVisible() || item->opacity() <= 0) return nullptr;
    if (item->objectName() == name && item->width() > 0 && item->height() > 0) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findShown(child, name)) return found;
    return nullptr;
}

QString textsOf(QQuickWindow* window) {
    QStringList out;
    const QStringList names = qEnvironmentVariable("VEXA_TAP_READ").split(u',', Qt::SkipEmptyParts);
    for (const QString& name : names)
        if (QQuickItem* item = findShown(window->contentItem(), name))
            out << name + QStringLiteral("=") + item->property("text").toString();
    return out.join(QStringLiteral(" | "));
}

void startFinger() {
    auto* taps = new QStringList(qEnvironmentVariable("VEXA_TAPS").split(u',', Qt::SkipEmptyParts));
    if (taps->isEmpty()) return;
    auto* timer = new QTimer(QCoreApplication::instance());
    auto* seenSince = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, taps, seenSince] {
        if (taps->isEmpty()) return timer->stop();
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            auto* window = qobject_cast<QQuickWindow*>(w);
            if (!window || !window->isVisible()) continue;
            QQuickItem* item = findShown(window->contentItem(), taps->first());
            if (!item) {
                *seenSince = 0;
                continue;
            }
            // Tapped once it has been on screen for a few rounds, as a person would.
            if (++*seenSince < 3) return;
            *seenSince = 0;
            const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
            std::fprintf(stderr, "finger: tapped %s at %d,%d in %dx%d; %s\n", qPrintable(taps->first()),
                         centre.x(), centre.y(), window->width(), window->height(),
                         qPrintable(textsOf(window)));
            std::fflush(stderr);
            taps->removeFirst();
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
            return;
        }
    });
    timer->start(100);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startFinger)
