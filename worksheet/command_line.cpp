// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/command_line.h"

#include "worksheet/pages.h"
#include "worksheet/pdf.h"

#include <QRegularExpression>

#include <functional>
#include <vector>

namespace algebrino::worksheet {

namespace {

// A count option's value taken into `field`, or why it is refused.
template <typename Field> QString TakeNumber(const QString& value, sheets::Count count, Field& field)
{
    // A refusal returns before field is touched, so the request keeps the default it held.
    const sheets::Taken taken = sheets::TakeCount(count, value.toStdString());
    if (!taken.value)
        return QString::fromStdString(taken.refusal);
    field = static_cast<Field>(*taken.value);
    return {};
}

// One option of the command line: its name, the name of its value (none for a switch), what
// --help says of it (its lines after the first are indented under it), what taking it does (an
// error, empty when all is well), and what the manual page says after --help's words.
struct Option {
    QString name;
    // Empty marks a switch, and ParseCommandLine then takes no further argument for it. Otherwise
    // ManualOptions looks for this same word in the help to set it in italics, so the help must
    // spell it exactly alike, as FICHIER does.
    QString value;
    QStringList help;
    // Called with an empty value for a switch. The functions capture nothing and write to the
    // CommandLine they are handed, so one shared table serves every parse.
    std::function<QString(const QString& value, CommandLine& line)> take;
    // Joined straight onto the help with no space between and closed by ManualOptions with a full
    // stop, so a text here brings its own leading punctuation and no final one.
    QString more = {};
};

// The options, in the order --help lists them: the parser, --help and the manual page's list
// (ManualOptions) come from this table.
const std::vector<Option>& Options()
{
    // Built once, at the first call, and kept until the program ends: the pointers FindOption
    // hands out into it stay valid.
    static const std::vector<Option> options{
        {QStringLiteral("--niveau"),
         QStringLiteral("N"),
         {QStringLiteral("le niveau des exercices, de 1 à 4 (1 par défaut) :"),
          QStringLiteral("1 et 2 un produit, 3 et 4 deux ; 2 et 4 avec des nombres négatifs")},
         [](const QString& value, CommandLine& line) {
             if (const auto level = sheets::WholeNumber(value.toStdString(), 1, 4)) {
                 line.request.level = static_cast<LevelValue>(*level);
                 return QString();
             }
             return QString::fromStdString(sheets::LevelRefusal(value.toStdString()));
         }},
        {QStringLiteral("--nombre"),
         QStringLiteral("N"),
         {QStringLiteral("le nombre d'exercices, de %1 à %2 (%3 par défaut)")
              .arg(MinExercises)
              .arg(MaxExercises)
              .arg(DefaultExercises)},
         [](const QString& value, CommandLine& line) {
             return TakeNumber(value, sheets::Count::Exercises, line.request.exercises);
         }},
        {QStringLiteral("--corrige"),
         {},
         {QStringLiteral("avec le corrigé, sur des pages à part")},
         [](const QString&, CommandLine& line) {
             line.request.withKey = true;
             return QString();
         }},
        {QStringLiteral("--recto-verso"),
         {},
         {QStringLiteral("pour une impression recto verso : chaque fiche et chaque corrigé commence au recto"),
          QStringLiteral("d'une feuille, une page blanche après ceux d'un nombre impair de pages")},
         [](const QString&, CommandLine& line) {
             line.request.twoSided = true;
             return QString();
         }},
        {QStringLiteral("--titre"),
         QStringLiteral("TEXTE"),
         {QStringLiteral("la ligne de titre (par défaut « %1 ») ; un titre trop long pour la ligne est refusé")
              .arg(DefaultTitle)},
         [](const QString& value, CommandLine& line) {
             line.request.title = value; // measured once the fonts are ready
             return QString();
         },
         QStringLiteral(" ; il est en haut de chaque page")},
        {QStringLiteral("--numero"),
         QStringLiteral("N"),
         {QStringLiteral("le numéro de la fiche, de %1 à %2 : le même numéro donne la même fiche")
              .arg(MinSheetNumber)
              .arg(MaxSheetNumber),
          QStringLiteral("(sans lui, un numéro est tiré au hasard)")},
         [](const QString& value, CommandLine& line) {
             line.numberGiven = true;
             return TakeNumber(value, sheets::Count::SheetNumber, line.request.number);
         }},
        {QStringLiteral("--versions"),
         QStringLiteral("N"),
         {QStringLiteral("une fiche par élève, de %1 à %2 versions (1 par défaut), numérotées")
              .arg(MinVersions)
              .arg(MaxVersions),
          QStringLiteral("à partir du numéro de la fiche, puis leurs corrigés dans le même ordre")},
         [](const QString& value, CommandLine& line) {
             // Whether the last version's number still fits is left to the end of
             // ParseCommandLine, since --numero may come before or after this option.
             return TakeNumber(value, sheets::Count::Versions, line.request.versions);
         },
         QStringLiteral(", chacun avec le numéro de sa fiche ; chaque version est la fiche que son numéro donne seul")},
        {QStringLiteral("--pdf"),
         QStringLiteral("FICHIER"),
         {QStringLiteral("enregistre la fiche dans FICHIER")},
         [](const QString& value, CommandLine& line) {
             // An empty name has to be refused here, because an empty pdf means that the window is
             // opened: a script passing an empty variable would get a window instead of an error.
             if (value.isEmpty())
                 return QStringLiteral("l'option --pdf attend le nom du fichier à écrire");
             line.pdf = value;
             return QString();
         },
         QStringLiteral(", entièrement ou pas du tout")},
        {QStringLiteral("--help"),
         {},
         {QStringLiteral("affiche cette aide")},
         [](const QString&, CommandLine& line) {
             // The parsing goes on after this, but main looks at help before error: « --help --xyz
             // » shows the help, while « --xyz --help » stops at the unknown option and is
             // refused.
             line.help = true;
             return QString();
         }},
    };
    return options;
}

const Option* FindOption(const QString& name)
{
    // -h is an alias outside the table, so neither --help nor the manual page lists it. Names are
    // compared whole: « --pdf=x.pdf » is an unknown option.
    const QString wanted = name == u"-h" ? QStringLiteral("--help") : name;
    for (const Option& option : Options())
        if (option.name == wanted)
            return &option;
    return nullptr;
}

} // namespace

// Reads from left to right and stops at the first error. An option given twice is taken twice, so
// the later value stands. It needs no application object, and main calls it before making one.
CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size() && line.error.isEmpty(); ++i) {
        const Option* option = FindOption(arguments[i]);
        if (!option) {
            line.error = QStringLiteral("option inconnue « %1 »").arg(arguments[i]);
        } else if (option->value.isEmpty()) {
            line.error = option->take({}, line);
        } else if (i + 1 >= arguments.size()) {
            line.error = QStringLiteral("l'option %1 attend une valeur").arg(option->name);
        } else {
            // The next argument is the value whatever it looks like, and ++i keeps it from being
            // read as an option: « --titre --corrige » sets the title to « --corrige » and asks
            // for no key.
            line.error = option->take(arguments[++i], line);
        }
    }
    // Checked once all options are in, as it joins two of them: the versions take consecutive
    // numbers, so --numero 4217 --versions 3 needs 4219 to be allowed as well. A number not given
    // is drawn later, with the versions known.
    if (line.error.isEmpty() && line.numberGiven && line.request.number > HighestFirstNumber(line.request.versions))
        line.error = QString::fromStdString(sheets::FirstNumberRefusal(line.request.versions, line.request.number));
    return line;
}

QString HelpText()
{
    QString text =
        QStringLiteral("Usage : algebrino-fiches [OPTIONS]\n"
                       "Fait une fiche d'exercices de développement, avec son corrigé, et l'enregistre en PDF.\n"
                       "Sans --pdf, ouvre la fenêtre de l'enseignant, remplie avec les options données.\n"
                       "\n");
    for (const Option& option : Options()) {
        const QString usage = option.value.isEmpty() ? option.name : option.name + u' ' + option.value;
        // Two spaces and 17 columns make 19, the indent given to the help's further lines: « --pdf
        // FICHIER » has 13 characters and gets 4 more. A usage of 17 characters or more would run
        // into its help.
        text += QStringLiteral("  ") + usage.leftJustified(17) +
                option.help.join(QStringLiteral("\n") + QString(19, u' ')) + u'\n';
    }
    return text +
           QStringLiteral("\n"
                          "En cas d'erreur, un message dit ce qui ne va pas, aucun fichier n'est écrit et le code "
                          "de sortie est 2.\n");
}

QString ManualOptions()
{
    // roff: a minus sign is written \-, a backslash \e; the value's name in italics.
    const auto roff = [](QString text) {
        // The backslash goes first: in the other order the one put before a minus sign would be
        // escaped in turn, and « - » would come out as « \e- ».
        return text.replace(u'\\', QStringLiteral("\\e")).replace(u'-', QStringLiteral("\\-"));
    };
    QString text;
    for (const Option& option : Options()) {
        text += QStringLiteral(".TP\n");
        text += option.value.isEmpty() ? QStringLiteral(".B %1\n").arg(roff(option.name))
                                       : QStringLiteral(".BI %1 \" %2\"\n").arg(roff(option.name), option.value);
        // Escaped before the italics go in, or the backslashes of \fI and \fR would be escaped
        // too.
        QString words = roff(option.help.join(u' ') + option.more);
        // A switch is passed over: with an empty value the pattern would match at every word
        // boundary and put font changes there. The \b on each side keeps a value such as N from
        // matching inside a longer word.
        if (!option.value.isEmpty())
            words.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(option.value)),
                          QStringLiteral("\\fI%1\\fR").arg(option.value));
        text += words + QStringLiteral(".\n");
    }
    return text;
}

QString Refusal(const QString& error, bool pointToHelp)
{
    QString text = QStringLiteral("algebrino-fiches : %1.\n").arg(error);
    if (pointToHelp)
        text += QStringLiteral("Voyez « algebrino-fiches --help ».\n");
    return text;
}

Outcome WritePdfFromCommandLine(const CommandLine& line)
{
    SheetRequest request = line.request;
    if (!line.numberGiven)
        request.number = RandomSheetNumber(request.versions);
    if (!TitleFits(request.title))
        return {
            BadUsage,
            {},
            Refusal(
                QStringLiteral("le titre « %1 » est trop long pour tenir sur la ligne de titre").arg(request.title))};
    try {
        // DrawSheets runs to its end before SavePdf starts, so a KeyRefused from it reaches the
        // handler below with no file opened yet. SavePdf reports a failed write as text.
        const QString error = SavePdf(DrawSheets(request), line.pdf);
        if (!error.isEmpty())
            return {BadUsage, {}, Refusal(error, false)};
    } catch (const KeyRefused& refused) {
        return {1,
                {},
                QStringLiteral("algebrino-fiches : le corrigé serait refusé par le programme de l'élève, "
                               "aucune fiche n'est écrite (%1).\n")
                    .arg(QString::fromStdString(refused.what()))};
    }
    const QString numbers =
        request.versions == 1
            ? QStringLiteral("Fiche n° %1").arg(request.number)
            : QStringLiteral("Fiches n° %1 à %2").arg(request.number).arg(request.number + request.versions - 1);
    // All five texts go in with one call, in a single pass: a « %1 » in the file's name is written
    // as it stands instead of being filled in.
    return {0,
            QStringLiteral("%1, niveau %2, %3%4 : %5\n")
                .arg(numbers, QString::number(request.level),
                     request.exercises == 1 ? QStringLiteral("1 exercice")
                                            : QStringLiteral("%1 exercices").arg(request.exercises),
                     request.withKey ? QStringLiteral(" avec le corrigé") : QString(), line.pdf),
            {}};
}

} // namespace algebrino::worksheet
