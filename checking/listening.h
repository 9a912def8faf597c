// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program reads aloud, for a pupil who reads with difficulty: the statement with the
// row to fill, the row as the pupil wrote it, and what the reading itself says. Every text here is
// French words already (SpokenFrench): a voice is handed no sign. Every edition reads them here.

#include "checking/answer_box.h"

#include <string>
#include <string_view>

namespace algebrino::listening {

inline constexpr std::string_view NoStatement = "Appuyez sur le bouton Nouvelle consigne pour avoir un exercice.";
inline constexpr std::string_view ReadingOn =
    "Lecture automatique activée : chaque consigne et chaque message du hibou seront lus dès qu'ils apparaissent.";
inline constexpr std::string_view ReadingOff = "Lecture automatique désactivée.";
inline constexpr std::string_view Finished = "L'exercice est terminé.";
inline constexpr std::string_view EmptyBox = "case vide";
// Where the device has no French voice: said in the place of what was asked for, never in
// another language.
inline constexpr std::string_view NoFrenchVoice = "Aucune voix française n'est installée sur cet appareil.";

// The statement as it is read: "Développez et réduisez : 3 fois, ouvrez la parenthèse, ...".
std::string SpokenStatement(std::string_view statement);

// What the pupil is to write in a row: "Ligne 2 : réduisez le produit.".
std::string RowPrompt(int row, bool twoProducts);

// A row as the pupil wrote it, box by box, with the signs of the board between the boxes: "Votre
// ligne 1 : 3 fois 2 x, moins, 3 fois 5." Each box is read as SpokenFrench reads it, an empty
// one "case vide".
std::string SpokenRow(const BoxTable& boxes, int row, bool twoProducts);

} // namespace algebrino::listening
