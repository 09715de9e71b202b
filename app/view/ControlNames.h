/*
 * Offers QML one read-only string per control, read through a getter that asks the language
 * utility for a fixed text id. Nothing is cached: a getter looks its text up on each call, so
 * emitting `changed` is enough to bring the bindings up to date. The listener registered at
 * construction emits it.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vexa::app {

// What a screen reader calls the room's controls that show only an icon, in the session's
// language; the names follow a new language file. `page` holds "{X}" for the page number.
class ControlNames : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString microphone READ microphone NOTIFY changed FINAL)
    Q_PROPERTY(QString handUp READ handUp NOTIFY changed FINAL)
    Q_PROPERTY(QString mark READ mark NOTIFY changed FINAL)
    Q_PROPERTY(QString teacherCamera READ teacherCamera NOTIFY changed FINAL)
    Q_PROPERTY(QString document READ documentName NOTIFY changed FINAL)
    Q_PROPERTY(QString media READ media NOTIFY changed FINAL)
    Q_PROPERTY(QString whiteboard READ whiteboard NOTIFY changed FINAL)
    Q_PROPERTY(QString chat READ chat NOTIFY changed FINAL)
    Q_PROPERTY(QString menu READ menu NOTIFY changed FINAL)
    Q_PROPERTY(QString smileys READ smileys NOTIFY changed FINAL)
    Q_PROPERTY(QString keyboard READ keyboard NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(QString deleteSmiley READ deleteSmiley NOTIFY changed FINAL)
    Q_PROPERTY(QString page READ page NOTIFY changed FINAL)
    Q_PROPERTY(QString quit READ quit NOTIFY changed FINAL)
    Q_PROPERTY(QString group READ group NOTIFY changed FINAL)
public:
    explicit ControlNames(QObject* parent = nullptr);
    ~ControlNames() override;

    QString microphone() const { return text(480112); }
    QString handUp() const { return text(480113); }
    QString mark() const { return text(480114); }
    QString teacherCamera() const { return text(480115); }
    // Named differently from its property, which QML knows as `document`.
    QString documentName() const { return text(480116); }
    QString media() const { return text(480117); }
    QString whiteboard() const { return text(480118); }
    QString chat() const { return text(480119); }
    QString menu() const { return text(480120); }
    QString smileys() const { return text(480121); }
    QString keyboard() const { return text(480122); }
    QString message() const { return text(480123); }
    QString deleteSmiley() const { return text(480124); }
    // The placeholder is still in the returned text; the reader of the property has to put the
    // number in.
    QString page() const { return text(480125); }
    // The ids above run from 480112 to 480125 in getter order, but this one is 480111 and `group`
    // uses 170, so an id can't be worked out from a getter's position.
    QString quit() const { return text(480111); }
    QString group() const { return text(170); }

signals:
    // Shared by all the properties, so one emit makes QML read each bound name again.
    void changed();

private:
    static QString text(int id);
    // Token from addChangeListener, kept so that the destructor can remove this very listener.
    int listener_ = 0;
};

} // namespace vexa::app
