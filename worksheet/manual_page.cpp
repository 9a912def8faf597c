// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the teacher's program's manual page at build time: its text, with the list of the
// options the program itself takes in place of the line `.\" OPTIONS`.
//   algebrino-fiches-manual TEMPLATE OUTPUT

#include "worksheet/command_line.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: algebrino-fiches-manual TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ostringstream page;
    bool placed = false;
    for (std::string line; std::getline(in, line);) {
        if (line == R"(.\" OPTIONS)") {
            page << algebrino::worksheet::ManualOptions().toStdString();
            placed = true;
        } else {
            page << line << '\n';
        }
    }
    if (!in.eof() || !placed) {
        std::cerr << "algebrino-fiches-manual: " << argv[1] << " cannot be read or has no line .\\\" OPTIONS\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << page.str();
    out.close();
    if (!out) {
        std::cerr << "algebrino-fiches-manual: " << argv[2] << " cannot be written\n";
        return 1;
    }
    return 0;
}
