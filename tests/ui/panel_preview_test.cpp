// The font chooser's sample, drawn by the engine as the drawing panel will draw.
#include "ui/font_chooser/panel_preview.h"

#include <gtest/gtest.h>

#include "engine/cp936.h"
#include "form/form.h"
#include "ui/controls/colours.h"
#include "ui/controls/draw_panel_widget.h"
#include "ui/font_chooser/choose_drawing_font.h"
#include "ui/controls/window_fonts.h"

namespace punctavo {
namespace {

// The form's drawing panel, on its own at 96 dots per inch.
DrawPanel formPanel() {
    for (const FormRecord& record : punctavoForm().records)
        if (record.header.name == names::drawPanel)
            return DrawPanel(std::get<DrawPanelSettings>(record.settings), buttonFaceColour,
                             [] { return kStandardDpi; }, windowFonts());
    ADD_FAILURE() << "the form has no drawing panel";
    return DrawPanel(DrawPanelSettings{}, buttonFaceColour, [] { return kStandardDpi; }, windowFonts());
}

CommonDlgFontValues named(const char* face, std::int32_t size = 20) {
    return {.bold = 1, .size = size, .faceName = utf8ToCp936(face)};
}

int inkPixels(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += image.pixelColor(x, y) == Qt::black;
    return ink;
}

// The sample is the panel's own pixels after the hand-over and a draw of the
// sample text; the panel is not changed by it.
TEST(PanelPreview, IsWhatThePanelDrawsAfterTheHandOver) {
    DrawPanel panel = formPanel();
    const PanelFont before = panel.font();
    const QImage sample = panelPreview(panel, named("DejaVu Serif"));
    EXPECT_EQ(panel.font(), before);
    EXPECT_GT(inkPixels(sample), 0);

    handOverFont(named("DejaVu Serif"), panel);
    panel.surface().clear();
    panel.surface().writeText(3, 1, kSampleText);
    EXPECT_EQ(sample, surfaceImage(panel.surface()).convertToFormat(QImage::Format_RGB32));
}

// A face listed under its Chinese name draws as under its English one.
TEST(PanelPreview, ChineseAndEnglishNamesOfAFaceDrawTheSame) {
    const DrawPanel panel = formPanel();
    const QImage dejaVu = panelPreview(panel, named("DejaVu Sans"));
    for (const auto& [chinese, english] : {std::pair{"文泉驿正黑", "WenQuanYi Zen Hei"}, std::pair{"宋体", "AR PL UMing CN"}}) {
        const QImage underChinese = panelPreview(panel, named(chinese));
        EXPECT_EQ(underChinese, panelPreview(panel, named(english))) << english;
        EXPECT_NE(underChinese, dejaVu) << english;
    }
}

}  // namespace
}  // namespace punctavo
