// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/command_line.h"

#include "worksheet/pages.h"
#include "worksheet/pdf.h"

namespace algebrino::worksheet {

namespace {

// A whole number written in decimal digits only, within [low, high].
std::optional<long long> WholeNumber(const QString& text, long long low, long long high)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const long long value = text.toLongLong();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size() && line.error.isEmpty(); ++i) {
        const QString& option = arguments[i];
        if (option == u"--help" || option == u"-h") {
            line.help = true;
            continue;
        }
        if (option == u"--corrige") {
            line.request.withKey = true;
            continue;
        }
        const bool takesValue = option == u"--niveau" || option == u"--nombre" || option == u"--numero" ||
                                option == u"--titre" || option == u"--pdf" || option == u"--versions";
        if (!takesValue) {
            line.error = QStringLiteral("option inconnue « %1 »").arg(option);
            break;
        }
        if (i + 1 >= arguments.size()) {
            line.error = QStringLiteral("l'option %1 attend une valeur").arg(option);
            break;
        }
        const QString value = arguments[++i];
        if (option == u"--niveau") {
            if (const auto level = WholeNumber(value, 1, 4))
                line.request.level = static_cast<LevelValue>(*level);
            else
                line.error = QStringLiteral("le niveau doit être 1, 2, 3 ou 4, pas « %1 »").arg(value);
        } else if (option == u"--nombre") {
            if (const auto count = WholeNumber(value, MinExercises, MaxExercises))
                line.request.exercises = static_cast<int>(*count);
            else
                line.error = QStringLiteral("le nombre d'exercices doit être un nombre de %1 à %2, pas « %3 »")
                                 .arg(MinExercises)
                                 .arg(MaxExercises)
                                 .arg(value);
        } else if (option == u"--numero") {
            if (const auto number = WholeNumber(value, MinSheetNumber, MaxSheetNumber)) {
                line.request.number = static_cast<std::uint32_t>(*number);
                line.numberGiven = true;
            } else {
                line.error = QStringLiteral("le numéro de fiche doit être un nombre de %1 à %2, pas « %3 »")
                                 .arg(MinSheetNumber)
                                 .arg(MaxSheetNumber)
                                 .arg(value);
            }
        } else if (option == u"--versions") {
            if (const auto versions = WholeNumber(value, MinVersions, MaxVersions))
                line.request.versions = static_cast<int>(*versions);
            else
                line.error = QStringLiteral("le nombre de versions doit être un nombre de %1 à %2, pas « %3 »")
                                 .arg(MinVersions)
                                 .arg(MaxVersions)
                                 .arg(value);
        } else if (option == u"--titre") {
            line.request.title = value;
        } else if (value.isEmpty()) {
            line.error = QStringLiteral("l'option --pdf attend le nom du fichier à écrire");
        } else {
            line.pdf = value;
        }
    }
    if (line.error.isEmpty() && line.numberGiven && line.request.number > HighestFirstNumber(line.request.versions))
        line.error =
            QStringLiteral("avec %1 versions, le numéro de la première fiche va au plus jusqu'à %2, pas « %3 »")
                .arg(line.request.versions)
                .arg(HighestFirstNumber(line.request.versions))
                .arg(line.request.number);
    return line;
}

QString HelpText()
{
    return QStringLiteral("Usage : algebrino-fiches [OPTIONS]\n"
                          "Fait une fiche d'exercices de développement, avec son corrigé, et l'enregistre en PDF.\n"
                          "Sans --pdf, ouvre la fenêtre de l'enseignant, remplie avec les options données.\n"
                          "\n"
                          "  --niveau N       le niveau des exercices, de 1 à 4 (1 par défaut) :\n"
                          "                   1 et 2 un produit, 3 et 4 deux ; 2 et 4 avec des nombres négatifs\n"
                          "  --nombre N       le nombre d'exercices, de %1 à %2 (%3 par défaut)\n"
                          "  --corrige        avec le corrigé, sur des pages à part\n"
                          "  --titre TEXTE    la ligne de titre (par défaut « %4 ») ; un titre trop long pour la ligne "
                          "est refusé\n"
                          "  --numero N       le numéro de la fiche, de %5 à %6 : le même numéro donne la même fiche\n"
                          "                   (sans lui, un numéro est tiré au hasard)\n"
                          "  --versions N     une fiche par élève, de %7 à %8 versions (1 par défaut), numérotées\n"
                          "                   à partir du numéro de la fiche, puis leurs corrigés dans le même ordre\n"
                          "  --pdf FICHIER    enregistre la fiche dans FICHIER\n"
                          "  --help           affiche cette aide\n"
                          "\n"
                          "En cas d'erreur, un message dit ce qui ne va pas, aucun fichier n'est écrit et le code de "
                          "sortie est 2.\n")
        .arg(MinExercises)
        .arg(MaxExercises)
        .arg(DefaultExercises)
        .arg(DefaultTitle)
        .arg(MinSheetNumber)
        .arg(MaxSheetNumber)
        .arg(MinVersions)
        .arg(MaxVersions);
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
    return {0,
            QStringLiteral("%1, niveau %2, %3%4 : %5\n")
                .arg(numbers, QString::number(request.level),
                     request.exercises == 1 ? QStringLiteral("1 exercice")
                                            : QStringLiteral("%1 exercices").arg(request.exercises),
                     request.withKey ? QStringLiteral(" avec le corrigé") : QString(), line.pdf),
            {}};
}

} // namespace algebrino::worksheet
