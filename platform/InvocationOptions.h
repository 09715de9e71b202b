#pragma once

#include <QString>
#include <QStringList>

namespace vexa::platform {

// The program's own options, taken from the command line before anything else starts:
//   --help, --version, --assets DIR, --login
// Any other argument is the class link. An option the program does not know, or two links, is a
// usage error.
struct InvocationOptions {
    bool help = false;
    bool version = false;
    bool login = false;
    QString assetsDir;
    QString link;
    // Set when the command line cannot be used; the text says why.
    QString error;

    // `arguments` includes the program's name first, as argv does.
    static InvocationOptions parse(const QStringList& arguments);
    // The usage text --help prints, with the program's name.
    static QString helpText(const QString& program);
};

} // namespace vexa::platform
