#pragma once
// Whole-pixel line metrics of a sized face: the character cell and where
// underline and strikeout go.
#include "conversion/font_face_cache.h"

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

// Ascent and descent come from the bitmap strike's line metrics when the
// size selects a strike, else from the scaled face. Underline and strikeout
// come from the post and OS/2 tables, with fallbacks when those are absent.
LineMetrics lineMetricsOf(const SizedFace& face);

}  // namespace punctavo
