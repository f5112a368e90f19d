/*
 * Feeds PanelFont records to controlFont and checks the QFont that comes back: size, weight, style
 * flags and family, plus the results for an empty face name, a zero height and a missing record.
 * The default cases are compared with QApplication::font() and not with fixed values, so they hold
 * for whatever font the platform sets.
 */
#include "ui/controls/control_font.h"

#include "engine/text_renderer.h"

#include <QApplication>
#include <QFontDatabase>
#include <gtest/gtest.h>

namespace punctavo {
namespace {

TEST(ControlFont, ASixtyByteRecordGivesItsHeightAndStyle) {
    PanelFont record;
    record.height = -16;
    record.weight = 700;
    record.italic = 1;
    record.underline = 1;
    record.strikeout = 0;
    const QFont font = controlFont(record);
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());
}

TEST(ControlFont, AnEmptyFaceNameGivesTheSongFace) {
    PanelFont record;
    record.height = -14;
    record.weight = 400;
    record.charSet = 134;
    const QFont font = controlFont(record);
    // family() gives back the requested name even when no such font is installed, so the
    // installation is checked apart.
    ASSERT_TRUE(QFontDatabase::hasFamily(kSongFamily)) << "fonts-arphic-uming is not installed";
    EXPECT_EQ(font.family(), kSongFamily);
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
}

TEST(ControlFont, TheFaceNameIsTakenFromCodePage936) {
    PanelFont record;
    record.setFaceName("\xCE\xC4\xC8\xAA\xE6\xE4\xD5\xFD\xBA\xDA");  // 文泉驿正黑
    EXPECT_EQ(controlFont(record).family(), QStringLiteral("文泉驿正黑"));
}

TEST(ControlFont, HeightsGiveTheirMagnitudeAsPixelSizeAndZeroKeepsTheDefault) {
    PanelFont record;
    record.height = 20;
    EXPECT_EQ(controlFont(record).pixelSize(), 20);
    record.height = INT32_MIN;
    // The magnitude of INT32_MIN, 2147483648, does not fit in 32 signed bits; the size is capped
    // at 32767.
    EXPECT_EQ(controlFont(record).pixelSize(), 32767);
    record.height = 0;
    EXPECT_EQ(controlFont(record).pixelSize(), QApplication::font().pixelSize());
    // A font sized in points reports -1 as its pixel size, so the point size is compared too.
    EXPECT_EQ(controlFont(record).pointSizeF(), QApplication::font().pointSizeF());
}

TEST(ControlFont, WithoutARecordTheControlUsesTheDefaultFont) {
    EXPECT_EQ(controlFont(std::nullopt), QApplication::font());
}

}  // namespace
}  // namespace punctavo
