// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the owl's bubble can show.

#include <QString>

namespace algebrino::advice {

inline const QString Hint1 = QStringLiteral(
    "Cette fenêtre doit contenir le facteur qui est distribué. On peut si l'on veut l'écrire entre parenthèses "
    "s'il est négatif.");
inline const QString Hint2 = QStringLiteral(
    "Cette fenêtre doit contenir le premier terme de la parenthèse, éventuellement entre parenthèses s'il est "
    "négatif. On peut aussi reporter le signe - sur le facteur précédent.");
inline const QString Hint3 =
    QStringLiteral("Cette fenêtre doit contenir un signe + ou -, suivant les signes des facteurs du produit suivant.");
inline const QString Hint4 = QStringLiteral(
    "Cette fenêtre doit contenir le facteur qui est distribué, éventuellement entre parenthèses s'il est "
    "négatif. Attention à tenir compte du signe qui précède.");
inline const QString Hint5 = QStringLiteral(
    "Cette fenêtre doit contenir le second terme de la parenthèse, éventuellement entre parenthèses s'il est "
    "négatif. Attention à tenir compte de son signe, du signe du facteur distribué et du signe entre les deux "
    "produits.");
inline const QString ReduceProducts = QStringLiteral(
    "Réduisez les deux produits en faisant attention éventuellement aux signes, en n'écrivant pas d'espaces...");
inline const QString Errors =
    QStringLiteral("Il y a des erreurs. Un double-clic sur une case colorée peut vous aider à vous corriger.");
inline const QString ExpandedSumWrong =
    QStringLiteral("Ce n'est pas la réponse attendue. Réécrivez l'expression obtenue en ôtant les parenthèses, "
                   "sans changer l'ordre des termes, sans espaces.");
inline const QString ReducedSumWrong = QStringLiteral(
    "Ce n'est pas la réponse attendue. Réduisez la somme de la ligne précédente en réunissant les termes de "
    "même nature.");
inline const QString Congratulation = QStringLiteral("Félicitations ! Vous avez correctement développé l'expression.");

} // namespace algebrino::advice
