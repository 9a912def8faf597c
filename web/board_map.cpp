// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's map, written into the page when it is made (make_page.py), so that the page lays
// its narrow arrangement out before the rules are there: each box by its control's name with its
// row, its product and whether it holds a sign; each symbol label with its row. JSON.
//   web_board_map OUTPUT

#include "checking/answer_box.h"
#include "web/page_window.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    using namespace algebrino;
    if (argc != 2) {
        std::fputs("usage: web_board_map OUTPUT\n", stderr);
        return 2;
    }
    // The names are the description's ("Edit1", "Label3"): nothing in them needs escaping.
    std::ostringstream json;
    json << "{\"boxes\":[";
    for (int number = 1; number <= BoxTable::Count; ++number) {
        const BoxPlace& place = BoxMap[static_cast<std::size_t>(number)];
        json << (number > 1 ? "," : "") << "{\"name\":\"" << web::PageEdit::NameOf(number) << "\",\"row\":" << place.row
             << ",\"product\":" << place.product << ",\"sign\":" << (place.term == BoxTerm::Sign ? "true" : "false")
             << "}";
    }
    json << "],\"symbols\":[";
    for (std::size_t i = 1; i < SymbolMap.size(); ++i)
        json << (i > 1 ? "," : "") << "{\"name\":\"" << web::SymbolName(i) << "\",\"row\":" << SymbolMap[i].row << "}";
    json << "]}\n";
    std::ofstream out(argv[1], std::ios::binary);
    out << json.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "web_board_map: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
