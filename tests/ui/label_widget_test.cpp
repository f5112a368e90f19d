/*
 * Checks how a label paints by rendering it to an image and examining the pixels. paintLabel
 * builds, sizes and grabs a label; inkBounds then gives the rectangle of pixels that differ from
 * an expected background, which is empty when there is only the fill. Glyph shapes depend on the
 * font, so the tests compare two renderings with each other or allow a few pixels of slack.
 */
#include "ui/controls/label_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include "ui/controls/colours.h"

namespace punctavo {
namespace {

const Text kCaption = "\xCC\xEE\xB3\xE4\xCE\xC4\xD7\xD6";  // 填充文字

QFont captionFont() {
    QFont font;
    font.setPixelSize(14);
    return font;
}

QImage paintLabel(const Text& caption, QSize size, Colour textColour = kBlack, Colour background = kButtonFaceColour) {
    LabelWidget label(nullptr, caption, captionFont(), textColour, background);
    label.resize(size);
    return label.grab().toImage();
}

// The columns and rows holding a pixel other than `background`.
QRect inkBounds(const QImage& image, Colour background) {
    // A default QRect is null and uniting it with a pixel gives that pixel's rectangle, so an
    // image of pure background returns an empty one.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (toColour(QColor(image.pixel(x, y))) != background) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

struct BackgroundCase {
    Colour setting;
    Colour shown;
};

class LabelBackgroundTest : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(LabelBackgroundTest, AnEmptyCaptionPaintsJustTheFill) {
    const QImage image = paintLabel("", QSize(80, 24), kBlack, GetParam().setting);
    EXPECT_TRUE(inkBounds(image, GetParam().shown).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Colours, LabelBackgroundTest,
                         ::testing::Values(BackgroundCase{0x000000FF, 0x000000FF},
                                           BackgroundCase{0x00FFFFFF, 0x00FFFFFF}));

TEST(LabelWidgetTest, TheButtonFaceBackgroundFollowsThePaletteAtEveryPaint) {
    EXPECT_TRUE(inkBounds(paintLabel("", QSize(80, 24)), buttonFaceColour()).isEmpty());

    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    QApplication::setPalette(changed);
    const QImage image = paintLabel(kCaption, QSize(128, 24));
    // The application palette is shared by the whole test process, so it goes back before the
    // checks; the image already holds the changed colour.
    QApplication::setPalette(original);

    // A Colour keeps red in its low byte: red 0x12, green 0x34 and blue 0x56 read as 0x00563412.
    EXPECT_EQ(toColour(QColor(image.pixel(0, 0))), 0x00563412u);
    EXPECT_EQ(toColour(QColor(image.pixel(127, 23))), 0x00563412u);
}

TEST(LabelWidgetTest, TheCaptionIsCentredInTheTextColour) {
    const QImage image = paintLabel(kCaption, QSize(128, 24), 0x000000FF);
    const QRect ink = inkBounds(image, buttonFaceColour());
    ASSERT_FALSE(ink.isEmpty());
    // Compares the left and right margins: ink from column 36 to 91 of 128 leaves 36 on both
    // sides.
    EXPECT_LE(std::abs(ink.left() - (127 - ink.right())), 2) << ink.left() << " " << ink.right();
    EXPECT_LE(std::abs(ink.top() - (23 - ink.bottom())), 3) << ink.top() << " " << ink.bottom();

    bool textColourFound = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            textColourFound = textColourFound || toColour(QColor(image.pixel(x, y))) == 0x000000FFu;
        }
    }
    EXPECT_TRUE(textColourFound);
}

TEST(LabelWidgetTest, LineBreaksInACaptionStartNoNewLine) {
    const QImage oneLine = paintLabel(kCaption, QSize(128, 24));
    for (const Text& broken :
         {Text("\xCC\xEE\xB3\xE4\r\n\xCE\xC4\xD7\xD6"), Text("\r\xCC\xEE\xB3\xE4\xCE\xC4\n\xD7\xD6\n")}) {
        EXPECT_TRUE(paintLabel(broken, QSize(128, 24)) == oneLine);
    }
}

TEST(LabelWidgetTest, ACaptionWiderThanTheLabelIsCutOnlyAtTheLabelsEdges) {
    const int wide = 200;
    const int narrow = 40;
    const QImage whole = paintLabel(kCaption, QSize(wide, 24));
    const QImage cut = paintLabel(kCaption, QSize(narrow, 24));
    // (200 - 40) / 2 = 80, so the narrow label must equal columns 80 to 119 of the wide one, with
    // the overflow lost equally on both sides.
    EXPECT_TRUE(cut == whole.copy((wide - narrow) / 2, 0, narrow, 24));
    EXPECT_FALSE(inkBounds(cut, buttonFaceColour()).isEmpty());
}

}  // namespace
}  // namespace punctavo
