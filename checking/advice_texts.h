// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the owl's bubble can show, in UTF-8: what the checks' outcome is told with, and
// the hints of the boxes of rows 1 and 2. Every edition of the program reads them here.

#include <array>
#include <string_view>

namespace algebrino::owl {

inline constexpr std::string_view Hint1 =
    "Cette fenêtre doit contenir le facteur qui est distribué. On peut si l'on veut l'écrire entre parenthèses "
    "s'il est négatif.";
inline constexpr std::string_view Hint2 =
    "Cette fenêtre doit contenir le premier terme de la parenthèse, éventuellement entre parenthèses s'il est "
    "négatif. On peut aussi reporter le signe - sur le facteur précédent.";
inline constexpr std::string_view Hint3 =
    "Cette fenêtre doit contenir un signe + ou -, suivant les signes des facteurs du produit suivant.";
inline constexpr std::string_view Hint4 =
    "Cette fenêtre doit contenir le facteur qui est distribué, éventuellement entre parenthèses s'il est "
    "négatif. Attention à tenir compte du signe qui précède.";
inline constexpr std::string_view Hint5 =
    "Cette fenêtre doit contenir le second terme de la parenthèse, éventuellement entre parenthèses s'il est "
    "négatif. Attention à tenir compte de son signe, du signe du facteur distribué et du signe entre les deux "
    "produits.";
// Hints[1..5]: the hint of the i-th box of each product in row 1.
inline constexpr std::array<std::string_view, 6> Hints{{{}, Hint1, Hint2, Hint3, Hint4, Hint5}};
inline constexpr std::string_view ReduceProducts =
    "Réduisez les deux produits en faisant attention éventuellement aux signes, en n'écrivant pas d'espaces...";
inline constexpr std::string_view Errors =
    "Il y a des erreurs. Un double-clic sur une case colorée peut vous aider à vous corriger.";
inline constexpr std::string_view ExpandedSumWrong =
    "Ce n'est pas la réponse attendue. Réécrivez l'expression obtenue en ôtant les parenthèses, sans changer "
    "l'ordre des termes, sans espaces.";
inline constexpr std::string_view ReducedSumWrong =
    "Ce n'est pas la réponse attendue. Réduisez la somme de la ligne précédente en réunissant les termes de même "
    "nature.";
inline constexpr std::string_view Congratulation = "Félicitations ! Vous avez correctement développé l'expression.";

// What assistive technology is told of a box judged wrong; in rows 1 and 2, where F1 gives the
// box's hint, it says so.
inline constexpr std::string_view WrongBox = "réponse à corriger";
inline constexpr std::string_view WrongBoxWithHelp = "réponse à corriger, aide avec F1";

} // namespace algebrino::owl
