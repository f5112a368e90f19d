#pragma once
// The controls the handlers work on, looked up by form name once the form is
// loaded. A control the form does not have stays null.
namespace punctavo {

class CommonDlgControl;
class DrawPanelWidget;
class EditBox;

struct FormControls {
    EditBox* textBox = nullptr;
    EditBox* inkBox = nullptr;
    EditBox* backgroundBox = nullptr;
    EditBox* columnsBox = nullptr;
    EditBox* rowsBox = nullptr;
    EditBox* outputBox = nullptr;
    DrawPanelWidget* drawPanel = nullptr;
    CommonDlgControl* fontChooser = nullptr;
};

}  // namespace punctavo
