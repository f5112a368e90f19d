#pragma once
// The settings an edit box is created with.
// Every box also hides its selection while it lacks the focus, takes any
// character without a length limit, aligns left, starts with the caret at
// the beginning and is bound to no data source.
#include <optional>

#include "engine/panel_font.h"
#include "engine/text.h"

namespace punctavo {

enum class EditBoxBorder { none, sunkenEdge, thinLine };

// Scroll bars of a multi-line box; single-line boxes have none.
enum class EditBoxScrollBars { none, horizontal, vertical, both };

struct EditBoxSettings {
    EditBoxBorder border = EditBoxBorder::sunkenEdge;
    Colour textColour = kBlack;
    Colour background = 0x00FFFFFF;
    // The control font record; absent when the record is not 60 bytes long.
    std::optional<PanelFont> font;
    bool multiLine = false;
    EditBoxScrollBars scrollBars = EditBoxScrollBars::none;
    Cp936Text content;
};

}  // namespace punctavo
