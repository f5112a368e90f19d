#pragma once
// The golden table of FIGlet and TOIlet fonts (tests/figlet/cases.txt), each
// case's art laid out as figlet's flags in the table ask.
#include <string>
#include <vector>

#include "engine/figlet/fig_layout.h"

namespace punctavo::figlet::golden {

struct GoldenCase {
    std::string name;      // <font>.<text>.<options>, as record.sh names the file
    std::string fontPath;
    std::string textPath;
    FigLayoutSettings settings;
    bool deliberate;       // a deliberate difference from figlet, not recorded from it
};

std::vector<GoldenCase> goldenCases();

// The art as figlet writes it: UTF-8, each row ended by '\n'.
std::string drawnCase(const GoldenCase& c);

}  // namespace punctavo::figlet::golden
