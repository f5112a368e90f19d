#pragma once
// The faces the font chooser offers: installed families the engine draws
// under the name listed, CJK faces under their simplified Chinese name.
#include <QString>
#include <vector>

namespace punctavo {

class FontLibrary;

struct FaceEntry {
    QString name;       // as listed and handed over
    QString otherName;  // the family's English name when it is listed under its Chinese one, else empty
};

// Every family of `fonts` whose name fits the face-name field, under its
// simplified Chinese name where the font carries one that fits too (the Song
// face under 宋体, the name the engine gives it); sorted by the listed name.
std::vector<FaceEntry> drawableFaces(FontLibrary& fonts);

}  // namespace punctavo
