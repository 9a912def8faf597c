# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tests' own reading of a statement and their own expansion of it, written apart from the
program's code: a product's numbers from its text, and a writing of every row that the
program accepts (row 1 with "+" between the partial products and every negative number in
parentheses)."""
import re

PRODUCT = re.compile(r"([+-]?\d+)\(([^()]+)\)")
TERM = re.compile(r"^([+-]?)(\d*)(x?)$")


def terms_of(inside):
    """'2x-5' -> [(2, True), (-5, False)]: each term's number and whether it carries x."""
    out = []
    for part in re.findall(r"[+-]?[^+-]+", inside):
        sign, digits, x = TERM.match(part).groups()
        if not x and not digits:
            raise ValueError(part)
        value = int(digits) if digits else 1
        out.append((-value if sign == "-" else value, bool(x)))
    return out


def parse_statement(text):
    """[(k, a, b, a carries x, b carries x, the product's text)] of a statement."""
    products = []
    position = 0
    for match in PRODUCT.finditer(text):
        if match.start() != position:
            raise ValueError("stray text in " + text)
        position = match.end()
        (a, a_x), (b, b_x) = terms_of(match.group(2))
        products.append((int(match.group(1)), a, b, a_x, b_x, match.group(0)))
    if position != len(text) or not products:
        raise ValueError("stray text at the end of " + text)
    return products


def monomial(c):
    return {1: "x", -1: "-x"}.get(c, "%dx" % c)


def paren(text, negative):
    return "(" + text + ")" if negative else text


def rows(products):
    """The boxes of each row, by row number: {1: [...], 2: [...], ...}."""
    row1, row2 = [], []
    for k, a, b, a_x, b_x, _ in products:
        first = monomial(a) if a_x else str(a)
        second = monomial(b) if b_x else str(b)
        row1.append([str(k), paren(first, a < 0), "+", paren(str(k), k < 0), paren(second, b < 0)])
        ka, kb = k * a, k * b
        if a_x:
            row2.append(monomial(ka) + ("+" if kb > 0 else "") + str(kb))
        else:
            row2.append(str(ka) + ("+" + monomial(kb) if kb > 0 else monomial(kb)))
    if len(products) == 1:
        return {1: row1[0], 2: row2}
    k2, a2 = products[1][0], products[1][1]
    s = sum(k * (a if a_x else b) for k, a, b, a_x, b_x, _ in products)
    c = sum(k * (b if a_x else a) for k, a, b, a_x, b_x, _ in products)
    return {1: row1[0] + row1[1], 2: row2, 3: [row2[0] + ("+" if k2 * a2 > 0 else "") + row2[1]],
            4: [monomial(s) + ("+" if c >= 0 else "") + str(c)]}
