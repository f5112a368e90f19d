// The program's form: the window and its fifteen controls.
#include <gtest/gtest.h>

#include "form/button_settings.h"
#include "form/common_dlg_settings.h"
#include "form/draw_panel_record.h"
#include "form/form.h"
#include "form/label_settings.h"

namespace punctavo {
namespace {

ByteView view(const Bytes& bytes) { return ByteView(bytes.data(), bytes.size()); }

// Records are numbered from the window at 0, so controls start at 1. std::get throws when the
// record holds another type of settings, which fails the calling test. The reference points into
// the form, which has to outlive it.
template <typename Settings>
const Settings& settingsOf(std::size_t number) {
    return std::get<Settings>(punctavoForm().records[number].settings);
}

// The header fields expected of one control, kept flat so that the table below reads as one line
// per control.
struct ControlRow {
    std::string_view name;
    ComponentKind kind;
    std::int32_t left, top, width, height;
    bool visible, tabStop;
    std::int32_t tabOrder;
};

TEST(Form, HoldsTheWindowAndFifteenControlsInFormOrder) {
    using K = ComponentKind;
    // The order matters: row i is compared with record i + 1, and the later tests use those record
    // numbers, such as 8 for 画板. The eight controls with a tab stop carry the tab orders 0 to 7
    // without a gap, from 编辑框文字 to 编辑框输出, and the others have 0.
    const std::vector<ControlRow> rows = {
        {"编辑框y", K::EditBox, 528, 56, 80, 24, true, true, 4},
        {"编辑框x", K::EditBox, 424, 56, 80, 24, true, true, 3},
        {"标签y", K::Label, 528, 16, 80, 24, true, false, 0},
        {"标签x", K::Label, 424, 16, 80, 24, true, false, 0},
        {"按钮字体", K::Button, 640, 24, 104, 48, true, true, 5},
        {"通用对话框", K::CommonDlg, 592, 96, 24, 24, false, false, 0},
        {"编辑框输出", K::EditBox, 8, 96, 536, 288, true, true, 7},
        {"画板", K::DrawPanel, 912, 8, 272, 80, true, false, 0},
        {"按钮绘画", K::Button, 776, 24, 104, 48, true, true, 6},
        {"标签符号", K::Label, 176, 16, 104, 24, true, false, 0},
        {"标签背景", K::Label, 304, 16, 104, 24, true, false, 0},
        {"标签文字", K::Label, 8, 16, 128, 24, true, false, 0},
        {"编辑框符号", K::EditBox, 176, 56, 104, 24, true, true, 1},
        {"编辑框背景", K::EditBox, 304, 56, 104, 24, true, true, 2},
        {"编辑框文字", K::EditBox, 8, 56, 144, 24, true, true, 0},
    };
    const Form& form = punctavoForm();
    // Stops the test here on a different count, because the loop would otherwise index past the
    // records. The extra one is the window.
    ASSERT_EQ(form.records.size(), rows.size() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlHeader& h = form.records[i + 1].header;
        const ControlRow& row = rows[i];
        // Adds the control's name to any failure in this pass, since the checks below print bare
        // numbers.
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(h.name, row.name);
        EXPECT_EQ(h.kind, row.kind);
        EXPECT_EQ(h.left, row.left);
        EXPECT_EQ(h.top, row.top);
        EXPECT_EQ(h.width, row.width);
        EXPECT_EQ(h.height, row.height);
        EXPECT_EQ(h.has(ControlFlag::visible), row.visible);
        EXPECT_EQ(h.has(ControlFlag::tabStop), row.tabStop);
        EXPECT_FALSE(h.has(ControlFlag::disabled));
        EXPECT_EQ(h.tabOrder, row.tabOrder);
        EXPECT_EQ(h.parent, 0);
    }
}

TEST(Form, TheWindowIs1199By750WithItsPaddedCaptionAndLayoutHandler) {
    const FormRecord& window = punctavoForm().records.front();
    EXPECT_EQ(window.header.kind, ComponentKind::window);
    EXPECT_EQ(window.header.name, "");
    EXPECT_EQ(window.header.width, 1199);
    EXPECT_EQ(window.header.height, 750);
    EXPECT_TRUE(window.header.has(ControlFlag::visible));
    // Has to hold before the first event is read below, as an empty list has no element 0.
    ASSERT_EQ(window.header.events.size(), 1u);
    EXPECT_EQ(window.header.events[0].event, kCreatedEvent);
    EXPECT_EQ(window.header.events[0].handler, HandlerId::layoutOutputBox);

    const auto& settings = std::get<WindowSettings>(window.settings);
    // The padding is part of the stored caption: 135 spaces, 8 letters and 61 spaces make the 204
    // bytes checked next.
    EXPECT_EQ(settings.caption, std::string(135, ' ') + "Punctavo" + std::string(61, ' '));
    EXPECT_EQ(settings.caption.size(), 204u);
}

TEST(Form, ButtonsBindTheirClicksAndNothingElseHasHandlers) {
    const Form& form = punctavoForm();
    // Starts at 1 to leave out the window, which has a handler of its own and is checked above.
    for (std::size_t i = 1; i < form.records.size(); ++i) {
        const ControlHeader& h = form.records[i].header;
        // The buttons are told apart by name and not by record number, so this check does not
        // depend on the order of the controls.
        if (h.name == names::fontButton || h.name == names::drawButton) {
            ASSERT_EQ(h.events.size(), 1u);
            EXPECT_EQ(h.events[0].event, kClickEvent);
            EXPECT_EQ(h.events[0].handler, h.name == names::fontButton
                                               ? HandlerId::chooseDrawingFont
                                               : HandlerId::draw);
        } else {
            EXPECT_TRUE(h.events.empty()) << h.name;
        }
    }
}

TEST(Form, LabelAndButtonRecordsCarryTheirCaptionsAnd14PixelFonts) {
    // The number is the control's record in the form: 3 is 标签y and 12 is 标签文字 in the table of the
    // first test. The captions are compared byte by byte, as stored.
    const std::vector<std::pair<std::size_t, Text>> labels = {
        {3, "y" "\xD6\xE1"},
        {4, "x" "\xD6\xE1"},
        {10, "\xCC\xEE\xB3\xE4\xCE\xC4\xD7\xD6\xB7\xFB\xBA\xC5"},
        {11, "\xCC\xEE\xB3\xE4\xB1\xB3\xBE\xB0\xB7\xFB\xBA\xC5"},
        {12, "\xCC\xEE\xB3\xE4\xCE\xC4\xD7\xD6"},
    };
    for (const auto& [number, caption] : labels) {
        // Writing the settings and reading them back checks what the record carries, not just the
        // values held in the form. A field lost on the way would show up below.
        const auto settings = readLabelSettings(view(writeLabelSettings(settingsOf<LabelSettings>(number))));
        ASSERT_TRUE(settings) << number;
        EXPECT_EQ(settings->version, 2);
        EXPECT_EQ(settings->caption, caption);
        EXPECT_EQ(settings->background, kButtonFaceColour);
        // The font is optional in the settings, so its presence is required before it is looked
        // into.
        ASSERT_TRUE(settings->font);
        EXPECT_EQ(settings->font->height, -14);
        EXPECT_EQ(settings->font->weight, 400);
        EXPECT_EQ(settings->font->faceNameText(), "");
    }
    const std::vector<std::pair<std::size_t, Text>> buttons = {
        {5, "\xD1\xA1\xD4\xF1\xD7\xD6\xCC\xE5"},
        {9, "\xBF\xAA\xCA\xBC\xBB\xE6\xBB\xAD"},
    };
    for (const auto& [number, caption] : buttons) {
        // The same round trip as for the labels, through the button's own record format.
        const auto settings = readButtonSettings(view(writeButtonSettings(settingsOf<ButtonSettings>(number))));
        ASSERT_TRUE(settings) << number;
        EXPECT_EQ(settings->version, 1);
        EXPECT_EQ(settings->defaultButton, 0);
        EXPECT_EQ(settings->caption, caption);
        ASSERT_TRUE(settings->font);
        EXPECT_EQ(settings->font->height, -14);
    }
}

TEST(Form, PanelAndChooserRecordsReadWithTheirSizes) {
    const Bytes panel = writeDrawPanelSettings(settingsOf<DrawPanelSettings>(8));
    // The same size as the default record: with a font of 60 bytes this leaves no room for a
    // picture, so the panel starts without one.
    EXPECT_EQ(panel.size(), 124u);
    const auto panelSettings = readDrawPanelSettings(view(panel));
    ASSERT_TRUE(panelSettings);
    EXPECT_EQ(panelSettings->borderStyle, 5);
    ASSERT_TRUE(panelSettings->font);
    EXPECT_EQ(panelSettings->font->height, -14);

    const Bytes chooser = writeCommonDlgSettings(settingsOf<CommonDlgSettings>(6));
    // The chooser has a record layout of its own, so its size is pinned apart from the panel's.
    EXPECT_EQ(chooser.size(), 92u);
    const auto chooserSettings = readCommonDlgSettings(view(chooser));
    ASSERT_TRUE(chooserSettings);
    EXPECT_EQ(chooserSettings->mode, CommonDlgSettings::kFontMode);
}

TEST(Form, EditBoxesStartWithTheirContentsAnd16PixelFonts) {
    // What differs between the edit boxes; the colours, font height and character set they share
    // are checked in the loop.
    struct Row {
        std::size_t number;
        Text content;
        bool multiLine;
        EditBoxBorder border;
        EditBoxScrollBars scrollBars;
    };
    const auto sunken = EditBoxBorder::sunkenEdge;
    const auto none = EditBoxScrollBars::none;
    // Record 1 is 编辑框y and record 2 is 编辑框x, so the 30 belongs to y and the 50 to x. Record 14
    // starts with two spaces, which is not the same as the empty boxes 7 and 15. Boxes 7 and 15
    // both take several lines, but only 7 has a scroll bar.
    const std::vector<Row> rows = {
        {1, "30", false, sunken, none},
        {2, "50", false, sunken, none},
        {7, "", true, EditBoxBorder::thinLine, EditBoxScrollBars::vertical},
        {13, "**", false, sunken, none},
        {14, "  ", false, sunken, none},
        {15, "", true, sunken, none},
    };
    for (const Row& row : rows) {
        // These settings are read straight from the form, without the write and read the labels
        // and buttons go through.
        const auto& s = std::get<EditBoxSettings>(punctavoForm().records[row.number].settings);
        SCOPED_TRACE(row.number);
        EXPECT_EQ(s.content, row.content);
        EXPECT_EQ(s.multiLine, row.multiLine);
        EXPECT_EQ(s.border, row.border);
        EXPECT_EQ(s.scrollBars, row.scrollBars);
        EXPECT_EQ(s.textColour, 0u);
        EXPECT_EQ(s.background, 0x00FFFFFFu);
        ASSERT_TRUE(s.font);
        // Two more than the 14 of the labels and buttons; negative because it gives the height of
        // the characters and not of the cell.
        EXPECT_EQ(s.font->height, -16);
        EXPECT_EQ(s.font->charSet, 134);
    }
}

}  // namespace
}  // namespace punctavo
