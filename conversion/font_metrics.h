#pragma once
// Whole-pixel line metrics of a sized face: the character cell and where
// underline and strikeout go.
#include <ft2build.h>
#include FT_FREETYPE_H

namespace punctavo {

// A horizontal band relative to the baseline, y growing downward.
struct LineBand {
    int top = 0;
    int thickness = 1;
};

struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    LineBand underline;
    LineBand strikeout;
    int cellHeight() const { return ascent + descent; }
};

// For a face with its pixel size set. Ascent and descent come from the
// bitmap strike's line metrics when the size selects a strike, else from the
// scaled face. Underline and strikeout come from the post and OS/2 tables,
// with fallbacks when those are absent.
LineMetrics lineMetricsOf(FT_Face face);

}  // namespace punctavo
