#pragma once
// The form: the main window and its controls, as constant data of the program.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/text.h"
#include "engine/draw_panel_settings.h"
#include "form/button_settings.h"
#include "form/common_dlg_settings.h"
#include "form/edit_box_settings.h"
#include "form/label_settings.h"
#include "form/window_settings.h"

namespace punctavo {

enum class ComponentKind { window, EditBox, Label, Button, DrawPanel, CommonDlg };

// The handlers a form can bind; the handler table gives each its code.
enum class HandlerId { layoutOutputBox, chooseDrawingFont, draw };

// Event numbers. The window's created event and a button's click are both 0.
inline constexpr std::int32_t kCreatedEvent = 0;
inline constexpr std::int32_t kMovedEvent = 1;
inline constexpr std::int32_t kResizedEvent = 2;
inline constexpr std::int32_t kClickEvent = 0;

struct EventBinding {
    std::int32_t event = 0;
    HandlerId handler = HandlerId::layoutOutputBox;
};

namespace ControlFlag {
inline constexpr std::uint32_t visible = 1u << 0;
inline constexpr std::uint32_t disabled = 1u << 1;
inline constexpr std::uint32_t tabStop = 1u << 2;
}  // namespace ControlFlag

// The part of every form record that does not depend on the kind.
struct ControlHeader {
    std::string name;  // UTF-8, unique in the form; empty for the main window
    ComponentKind kind = ComponentKind::window;
    // Controls: outer rectangle in the main window's client area.
    // Main window: screen position and outer size, frame included.
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t parent = 0;        // form number of the owner: always the main window
    std::int32_t mousePointer = 0;  // 0: the kind's own pointer
    Cp936Text tag;                       // read by nothing
    std::uint32_t flags = 0;        // ControlFlag bits
    std::int32_t tabOrder = 0;      // meaningful only with the tab-stop bit
    std::vector<EventBinding> events;

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
};

// Every kind keeps typed settings. The program's form is constant data built
// in code, so it needs no round trip through the byte records at every start:
// the records' layout is checked by their tests and fuzzing instead. A control
// whose settings carry a version newer than this program reads still fails
// its creation.
using KindSettings = std::variant<WindowSettings, EditBoxSettings, LabelSettings, ButtonSettings,
                                  DrawPanelSettings, CommonDlgSettings>;

struct FormRecord {
    ControlHeader header;
    KindSettings settings;
};

// Record 0 is the main window; records 1 to n are the controls in form order,
// so a record's index is its form number.
struct Form {
    std::vector<FormRecord> records;
};

const Form& punctavoForm();

// The form names of the controls that code refers to.
namespace names {
inline constexpr std::string_view textBox = "编辑框文字";
inline constexpr std::string_view inkBox = "编辑框符号";
inline constexpr std::string_view backgroundBox = "编辑框背景";
inline constexpr std::string_view columnsBox = "编辑框x";
inline constexpr std::string_view rowsBox = "编辑框y";
inline constexpr std::string_view outputBox = "编辑框输出";
inline constexpr std::string_view fontButton = "按钮字体";
inline constexpr std::string_view drawButton = "按钮绘画";
inline constexpr std::string_view drawPanel = "画板";
inline constexpr std::string_view fontChooser = "通用对话框";
}  // namespace names

}  // namespace punctavo
