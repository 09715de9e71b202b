/*
 * Turns the command line into an InvocationOptions value and produces the usage text. Both entry
 * points build a fresh Parser, so the options accepted and the options listed in the help come
 * from one set of definitions. Parsing neither prints nor exits: trouble is reported through the
 * error field, and acting on help, version or error is left to the caller.
 */
#include "platform/InvocationOptions.h"

#include <QCommandLineParser>

namespace vexa::platform {

namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the client's name and version.")};
    QCommandLineOption assets{QStringLiteral("assets"),
                              QStringLiteral("Takes the assets (configuration, language files, pictures) "
                                             "from DIR instead of the installed ones."),
                              QStringLiteral("DIR")};
    QCommandLineOption login{QStringLiteral("login"),
                             QStringLiteral("Opens the web login page (also the default without a link).")};

    Parser() {
        parser.setApplicationDescription(QStringLiteral("The classroom client. Started with a class link, it "
                                                        "joins that class; without one it opens the "
                                                        "web login page."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(assets);
        parser.addOption(login);
        parser.addPositionalArgument(QStringLiteral("link"),
                                     QStringLiteral("The class link: vexaapp://key=value&key=value..."),
                                     QStringLiteral("[link]"));
    }
};

} // namespace

InvocationOptions InvocationOptions::parse(const QStringList& arguments) {
    Parser p;
    InvocationOptions options;
    if (!p.parser.parse(arguments)) {
        // After a parser failure only the error is set; the other fields keep their defaults.
        options.error = p.parser.errorText();
        return options;
    }
    options.help = p.parser.isSet(p.help);
    options.version = p.parser.isSet(p.version);
    options.login = p.parser.isSet(p.login);
    // Stays empty without --assets; when the option is repeated, the last value counts.
    options.assetsDir = p.parser.value(p.assets);
    const QStringList links = p.parser.positionalArguments();
    // With two links the link field stays empty, so the --login check below cannot replace this
    // error.
    if (links.size() > 1)
        options.error = QStringLiteral("Only one class link can be opened at a time.");
    else if (!links.isEmpty())
        options.link = links.first();
    // The link remains set beside this error, so callers must look at error before using link.
    if (options.login && !options.link.isEmpty())
        options.error = QStringLiteral("--login opens the web login page; it takes no class link.");
    return options;
}

QString InvocationOptions::helpText(const QString& program) {
    Parser p;
    QString text = p.parser.helpText();
    // Made before the application object, the parser does not know the program's name.
    text.replace(QStringLiteral("<executable_name>"), program);
    return text;
}

} // namespace vexa::platform
