#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <utility>

namespace {

// The texts are marked for lupdate where they stand, with QT_TRANSLATE_NOOP.
QString translated(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// An error names the argument it refuses; control characters in it (a newline, a terminal's
// escape sequence) are shown escaped, so the message stays one line of plain text.
std::string printable(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown.toStdString();
}

struct Options {
    QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit."))};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit."))};
    QCommandLineOption toggle{
        QStringLiteral("toggle"),
        translated(QT_TRANSLATE_NOOP("CommandLine",
                                     "Open the picker, or close it when it is open. "
                                     "Starts Zembril when it is not running."))};
    QCommandLineOption settings{
        QStringLiteral("settings"),
        translated(QT_TRANSLATE_NOOP("CommandLine",
                                     "Open the settings. Starts Zembril when it is not "
                                     "running."))};
    QCommandLineOption quit{
        QStringLiteral("quit"),
        translated(QT_TRANSLATE_NOOP("CommandLine", "End the running Zembril."))};
    QCommandLineOption verbose{
        QStringLiteral("verbose"),
        translated(QT_TRANSLATE_NOOP("CommandLine",
                                     "Also print warnings and errors on the terminal "
                                     "(they always go to the log)."))};
};

// Qt's own help and version options would bring --help-all, which lists the options of Qt's
// application object; those are not read here, so they are not offered either.
void configure(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(translated(
        QT_TRANSLATE_NOOP("CommandLine",
                          "An emoji picker in the system tray. Its global shortcut opens a picker\n"
                          "over the application you are typing in; type to search, and Return\n"
                          "pastes the emoji there.")));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions({options.help, options.version, options.toggle, options.settings,
                       options.quit, options.verbose});
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    configure(parser, options);

    CommandLine command;
    if (!parser.parse(arguments)) {
        command.error = printable(parser.errorText());
        return command;
    }
    if (!parser.positionalArguments().isEmpty()) {
        command.error =
            printable(translated(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                          .arg(parser.positionalArguments().constFirst()));
        return command;
    }
    command.verbose = parser.isSet(options.verbose);
    if (parser.isSet(options.help)) {
        command.action = CommandLine::Action::help;
        return command;
    }
    if (parser.isSet(options.version)) {
        command.action = CommandLine::Action::version;
        return command;
    }
    const std::array requests{
        std::pair{&options.toggle, CommandLine::Action::toggle},
        std::pair{&options.settings, CommandLine::Action::settings},
        std::pair{&options.quit, CommandLine::Action::quit},
    };
    int chosen = 0;
    for (const auto& [option, action] : requests) {
        if (parser.isSet(*option)) {
            command.action = action;
            ++chosen;
        }
    }
    if (chosen > 1) {
        command.action = CommandLine::Action::start;
        command.error =
            translated(QT_TRANSLATE_NOOP("CommandLine",
                                         "--toggle, --settings and --quit cannot be combined."))
                .toStdString();
    }
    return command;
}

std::string commandLineHelp() {
    const Options options;
    QCommandLineParser parser;
    configure(parser, options);
    // Without an application object Qt cannot name the program in its usage line.
    QString text = parser.helpText();
    text.replace(
        0, text.indexOf(QLatin1Char('\n')),
        translated(QT_TRANSLATE_NOOP(
            "CommandLine", "Usage: zembril [--toggle | --settings | --quit] [--verbose]")));
    return text.toStdString();
}
