// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's fields as both editions name them, the numbers they take and what they say of
// a value refused, and the preview's line.

#include "sheets/sheets.h"

#include <optional>
#include <string>
#include <string_view>

namespace algebrino::sheets {

inline constexpr std::string_view DefaultTitle = "Développer et réduire";
// The preview is drawn again this long after the last change (milliseconds): typing a number
// digit by digit draws it once.
inline constexpr int RefreshDelay = 120;

// Each label with its access key after "&" (Alt and the letter).
namespace label {
inline constexpr std::string_view Level = "&Niveau";
inline constexpr std::string_view Exercises = "Nombre d'e&xercices";
inline constexpr std::string_view Versions = "&Versions (une par élève)";
inline constexpr std::string_view VersionsDescription =
    "Une fiche par élève, numérotées à partir du numéro de la fiche";
inline constexpr std::string_view WithKey = "Avec le &corrigé, sur des pages à part";
inline constexpr std::string_view TwoSided = "&Recto verso";
inline constexpr std::string_view TwoSidedDescription =
    "Chaque fiche et chaque corrigé commence au recto d'une feuille : une page blanche les sépare au besoin";
inline constexpr std::string_view Title = "&Titre";
inline constexpr std::string_view Number = "Numéro de la &fiche";
inline constexpr std::string_view NewNumber = "Nouveau nu&méro";
inline constexpr std::string_view Print = "&Imprimer…";
} // namespace label

// What either edition says of a value refused: a sentence without its capital and its full
// stop, as the command line puts it after "algebrino-fiches : " (the title's is whole).
inline constexpr std::string_view TitleTooLong =
    "Le titre ne peut pas être plus long : il doit tenir sur la ligne de titre.";
std::string LevelRefusal(std::string_view value);
std::string FirstNumberRefusal(int versions, std::uint32_t number);

// A whole number written in decimal digits only (nine at most), within [low, high].
std::optional<long long> WholeNumber(std::string_view text, long long low, long long high);

// The numbers a teacher gives, each with its range, taken from what was typed: its value, or why
// it is refused ("le nombre d'exercices doit être un nombre de 1 à 40, pas « 41 »").
enum class Count { Exercises, Versions, SheetNumber };
struct Taken {
    std::optional<long long> value;
    std::string refusal; // empty when taken
};
Taken TakeCount(Count count, std::string_view text);

// The preview's line: "Aperçu : 10 pages, dont 5 de corrigé.", "Aperçu : 8 pages, dont 2 pages
// blanches.", "Aperçu : 12 pages, dont 6 de corrigé et 2 pages blanches."
std::string PreviewLine(int pages, int keyPages, int blankPages = 0);

} // namespace algebrino::sheets
