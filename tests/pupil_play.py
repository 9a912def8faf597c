# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""The play of a pupil who cannot see, shared by the screen-reader tests: the level chosen, the
statement learnt from the screen reader, each row answered wrongly once, the owl heard, the wrong
box corrected, on to the congratulation. What a screen reader must tell at each step is asked of
a back-end, one for each reader the tests use (Orca's speech and braille, a recording of UI
Automation); each judges by what its reader receives.

A back-end has:
    focus(name, forbid_correction=False, forbid_message=None)
        the focus reaches the control `name`; on the way no box is said to be corrected (with
        forbid_correction) and the owl's `forbid_message` is not said again
    announced(message, forbid_correction=False, forbid_message=None)
        the program announces `message` (the owl, a hint, the congratulation)
    statement()
        after "Nouvelle consigne": the first box takes the focus and the statement is
        announced; returns it as written ("3(2x-5)") and its products (expansion.parse_statement)
    statement_again(message)
        after F2: the statement announced again, followed by the owl's message when one shows
    wrong_box(text, hint_key)
        the focus comes back to a wrong box holding `text`: it is said to be corrected, that F1
        helps if and only if `hint_key`, and its text is read with every minus
"""
import expansion
from keyboard import keys, replace_text, type_text

ERRORS = "Il y a des erreurs. Un double-clic sur une case colorée peut vous aider à vous corriger."
# The hint of row 2, and the owl's word on a wrong reduced product of one product; a screen
# reader may read the closing "..." in words.
REDUCE = ("Réduisez les deux produits en faisant attention éventuellement aux signes, en n'écrivant pas "
          "d'espaces")
REWRITE = "Ce n'est pas la réponse attendue. Réécrivez l'expression obtenue"
REDUCE_SUM = "Ce n'est pas la réponse attendue. Réduisez la somme"
FACTOR_HINT = "Cette fenêtre doit contenir le facteur qui est distribué."
CONGRATULATION = "Félicitations ! Vous avez correctement développé l'expression."


def play_row(reader, answers, wrong_last, message, next_box=None, coloured=True, hint_key=True, again=False):
    """Types a row with its last box wrong, validates, hears the owl (and with `again` the
    statement after F2, the message with it), goes back to the wrong box, corrects it and
    validates; then the focus reaches `next_box`, no box of the row said to be corrected, the
    owl's message not repeated."""
    for i, answer in enumerate(answers):
        if i:
            keys("Tab")
        type_text(wrong_last if i == len(answers) - 1 else answer)
    keys("Tab")
    reader.focus("Valider la ligne", forbid_correction=True)  # the row's boxes are not judged yet
    keys("space")
    reader.announced(message)
    if again:
        keys("F2")
        reader.statement_again(message)
    keys("shift+Tab")  # back to the wrong box
    if coloured:
        reader.wrong_box(wrong_last, hint_key)
    replace_text(answers[-1])
    keys("Tab", "space")
    if next_box:
        reader.focus(next_box, forbid_correction=True, forbid_message=message)


def new_exercise(reader, level):
    """From "Nouvelle consigne", which has the focus: the level chosen in the box after it, then
    "Nouvelle consigne" pressed; returns the statement and its products."""
    keys("Tab")
    reader.focus("Niveau")
    replace_text(str(level))
    keys("shift+Tab")
    reader.focus("Nouvelle consigne")
    keys("space")
    return reader.statement()


def exercise(reader, level):
    """An exercise of `level`, from "Nouvelle consigne" to the congratulation; F2 and F1 tried on
    the way. Returns the statement as written."""
    text, products = new_exercise(reader, level)
    keys("F2")
    reader.statement_again(None)
    keys("F1")
    reader.announced(FACTOR_HINT)
    rows = expansion.rows(products)
    play_row(reader, rows[1], rows[1][-1] + "0", ERRORS, "Premier produit réduit, ligne 2", again=True)
    keys("F1")
    reader.announced(REDUCE)
    # A wrong reduced product with a minus of its own, read back when the focus returns to it.
    wrong = "-" + rows[2][-1]
    if level <= 2:
        play_row(reader, rows[2], wrong, REDUCE)
        reader.announced(CONGRATULATION, forbid_correction=True, forbid_message=REDUCE)
        return text
    play_row(reader, rows[2], wrong, ERRORS, "Produits réduits à la suite, ligne 3")
    play_row(reader, rows[3], rows[3][0] + "+", REWRITE, "Somme réduite, ligne 4", hint_key=False)
    play_row(reader, rows[4], "00", REDUCE_SUM, coloured=False)
    reader.announced(CONGRATULATION, forbid_correction=True, forbid_message="Ce n'est pas")
    return text
