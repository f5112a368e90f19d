// The program's form: the main window and its fifteen controls in form order.
#include <string>

#include "engine/window_job.h"
#include "form/form.h"

namespace punctavo {

namespace {

using namespace ControlFlag;

// Captions in code page 936.
const Cp936Text kCaptionText{"\xCC\xEE\xB3\xE4\xCE\xC4\xD7\xD6"};                        // 填充文字
const Cp936Text kCaptionInk{"\xCC\xEE\xB3\xE4\xCE\xC4\xD7\xD6\xB7\xFB\xBA\xC5"};         // 填充文字符号
const Cp936Text kCaptionBackground{"\xCC\xEE\xB3\xE4\xB1\xB3\xBE\xB0\xB7\xFB\xBA\xC5"};  // 填充背景符号
const Cp936Text kCaptionColumns{"x" "\xD6\xE1"};                                         // x轴
const Cp936Text kCaptionRows{"y" "\xD6\xE1"};                                            // y轴
const Cp936Text kCaptionFontButton{"\xD1\xA1\xD4\xF1\xD7\xD6\xCC\xE5"};                  // 选择字体
const Cp936Text kCaptionDrawButton{"\xBF\xAA\xCA\xBC\xBB\xE6\xBB\xAD"};                  // 开始绘画

// Every control font of the form: no face name, normal weight, character set 134.
PanelFont controlFontRecord(std::int32_t height) {
    // The other fields keep PanelFont's own defaults, so a change to those defaults reaches every
    // control font here.
    PanelFont font;
    // As in a LOGFONT, a negative height asks for a character height and a positive one for a cell
    // height, so the sign matters.
    font.height = height;
    return font;
}

// Fills the part of a record that all kinds share. The parent, pointer and tag keep their
// defaults; parent 0 is the main window, which is record 0.
ControlHeader header(std::string_view name, ComponentKind kind, std::int32_t left,
                     std::int32_t top, std::int32_t width, std::int32_t height,
                     std::uint32_t flags, std::int32_t tabOrder,
                     std::vector<EventBinding> events = {}) {
    ControlHeader h;
    h.name = std::string(name);
    h.kind = kind;
    h.left = left;
    h.top = top;
    h.width = width;
    h.height = height;
    h.flags = flags;
    h.tabOrder = tabOrder;
    h.events = std::move(events);
    return h;
}

// The position 0, 0 is a placeholder, because WindowSettings starts with startCentred set. The
// size is the outer one, so the client area that holds the controls is smaller than 1199 by 750.
FormRecord mainWindow() {
    WindowSettings settings;
    // The padding is part of the caption: 135 + 8 + 61 = 204 characters.
    settings.caption = {std::string(135, ' ') + "Punctavo" + std::string(61, ' ')};
    return {header("", ComponentKind::window, 0, 0, 1199, 750, visible, 0,
                   {{kCreatedEvent, HandlerId::layoutOutputBox}}),
            settings};
}

// Common base of the edit boxes. The settings come by value, so setting the font here changes a
// copy and replaces any font the caller chose. The kind passed to header and the type of the
// settings are chosen separately and must stay a matching pair.
FormRecord editBox(std::string_view name, std::int32_t left, std::int32_t top,
                   std::int32_t width, std::int32_t height, std::int32_t tabOrder,
                   EditBoxSettings settings) {
    settings.font = controlFontRecord(-16);
    return {header(name, ComponentKind::EditBox, left, top, width, height, visible | tabStop,
                   tabOrder),
            settings};
}

// A single-line box in the row at top 56. The labels above end at 16 + 24 = 40, which leaves a gap
// of 16.
FormRecord inputBox(std::string_view name, std::int32_t left, std::int32_t width,
                    std::int32_t tabOrder, Cp936Text content) {
    EditBoxSettings settings;
    settings.content = std::move(content);
    return editBox(name, left, 56, width, 24, tabOrder, settings);
}

// Sits in the same row and has the same height as the single-line boxes, but is multi-line and has
// no scroll bars. It comes first in the tab order and starts empty.
FormRecord textBox() {
    EditBoxSettings settings;
    settings.multiLine = true;
    return editBox(names::textBox, 8, 56, 144, 24, 0, settings);
}

// Starts below the input row, which ends at 56 + 24 = 80. Tab order 7 puts it after the other
// controls.
FormRecord outputBox() {
    EditBoxSettings settings;
    settings.border = EditBoxBorder::thinLine;
    settings.multiLine = true;
    settings.scrollBars = EditBoxScrollBars::vertical;
    return editBox(names::outputBox, 8, 96, 536, 288, 7, settings);
}

// Labels lack the tab-stop bit, so the tab order of 0 passed here has no meaning and does not
// clash with the text box's 0.
FormRecord label(std::string_view name, std::int32_t left, std::int32_t width, Cp936Text caption) {
    LabelSettings settings;
    settings.font = controlFontRecord(-14);
    settings.caption = std::move(caption);
    return {header(name, ComponentKind::Label, left, 16, width, 24, visible, 0), settings};
}

// The click is bound as event 0, the same number as the window's created event; the record's kind
// tells the two apart.
FormRecord button(std::string_view name, std::int32_t left, std::int32_t tabOrder,
                  Cp936Text caption, HandlerId onClick) {
    ButtonSettings settings;
    settings.font = controlFontRecord(-14);
    settings.caption = std::move(caption);
    return {header(name, ComponentKind::Button, left, 24, 104, 48, visible | tabStop, tabOrder,
                   {{kClickEvent, onClick}}),
            settings};
}

// The outer size of 272 by 80 is two pixels more each way than the 270 by 78 panel in
// window_job.h, so the two should change together.
FormRecord drawPanel() {
    DrawPanelSettings settings;
    // The shared constant keeps this control's height equal to the panel's default font height.
    settings.font = controlFontRecord(kDefaultFontHeight);
    return {header(names::drawPanel, ComponentKind::DrawPanel, 912, 8, 272, 80, visible, 0), settings};
}

// With no flags it is neither visible nor a tab stop. The default settings already select mode 2,
// the font chooser.
FormRecord fontChooser() {
    // Its place and size have no effect: the component has no visible part.
    return {header(names::fontChooser, ComponentKind::CommonDlg, 592, 96, 24, 24, 0, 0),
            CommonDlgSettings{}};
}

// A record's place in this list is its form number, so inserting or moving one renumbers those
// after it. Tab order is separate: it runs from 0 at the text box, record 15, to 7 at the output
// box, record 7.
Form buildForm() {
    return {{
        mainWindow(),
        inputBox(names::rowsBox, 528, 80, 4, {std::to_string(kDefaultRows)}),      // 1
        inputBox(names::columnsBox, 424, 80, 3, {std::to_string(kDefaultColumns)}),  // 2
        label("标签y", 528, 80, kCaptionRows),                                   // 3
        label("标签x", 424, 80, kCaptionColumns),                                // 4
        button(names::fontButton, 640, 5, kCaptionFontButton,
               HandlerId::chooseDrawingFont),                                    // 5
        fontChooser(),                                                           // 6
        outputBox(),                                                             // 7
        drawPanel(),                                                             // 8
        button(names::drawButton, 776, 6, kCaptionDrawButton, HandlerId::draw),  // 9
        label("标签符号", 176, 104, kCaptionInk),                                // 10
        label("标签背景", 304, 104, kCaptionBackground),                         // 11
        label("标签文字", 8, 128, kCaptionText),                                 // 12
        inputBox(names::inkBox, 176, 104, 1, {kDefaultInk}),                       // 13
        inputBox(names::backgroundBox, 304, 104, 2, {kDefaultBackground}),         // 14
        textBox(),                                                               // 15
    }};
}

}  // namespace

// The form is built on the first call and kept until the program ends, so references to it stay
// valid. Since C++11 concurrent first calls build it once. buildForm copies the namespace-scope
// captions, so they must be initialised before that call.
const Form& punctavoForm() {
    static const Form form = buildForm();
    return form;
}

}  // namespace punctavo
