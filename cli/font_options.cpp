#include "cli/font_options.h"

#include "engine/cp936.h"

namespace punctavo::cli {

FontLibrary& cliFonts() {
    // Never destroyed: drawing fonts held by static objects may outlive any exit order.
    static FontLibrary* const fonts = openFontLibrary().release();
    return *fonts;
}

PanelFont panelFont(const Options& o) {
    PanelFont font;
    if (o.face && !o.face->fullName) font = withName(font, utf8ToCp936(o.face->family));
    if (o.size) font = withSize(font, *o.size, kStandardDpi);  // the tool draws for a standard screen
    if (o.bold || (o.face && o.face->bold)) font = withBold(font, true);
    if (o.italic || (o.face && o.face->italic)) font = withItalic(font, true);
    if (o.underline) font = withUnderline(font, true);
    if (o.strikeout) font = withStrikeout(font, true);
    if (o.angle) font = withAngle(font, *o.angle);
    return font;
}

}  // namespace punctavo::cli
