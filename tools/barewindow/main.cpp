// A bare Qt Quick window: a white page with one line of text at the client's window size, nothing
// else. The join-road benchmark starts it as the client is started and reads its first frame (the
// scene graph's render timing lines) and its resident memory.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "Rectangle { anchors.fill: parent; color: \"white\"\n"
                      "    Text { anchors.centerIn: parent; text: \"bare\" } }\n",
                      QUrl());
    auto* page = qobject_cast<QQuickItem*>(component.create());
    if (!page) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(540, 960);
    page->setParentItem(window.contentItem());
    window.show();
    return app.exec();
}
