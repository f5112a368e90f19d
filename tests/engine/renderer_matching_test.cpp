// Which installed face a stored face name draws with, and what the library
// reports about installed families.
#include <gtest/gtest.h>

#include <algorithm>

#include "renderer_canvas.h"

namespace punctavo::renderer_test {
namespace {

// Face names as the panel stores them: code page 936 bytes.
constexpr std::string_view kSongInCp936 = "\xCB\xCE\xCC\xE5";                            // 宋体
constexpr std::string_view kZenHeiInCp936 = "\xCE\xC4\xC8\xAA\xE6\xE4\xD5\xFD\xBA\xDA";  // 文泉驿正黑

struct NameCase {
    const char* label;
    std::string_view faceName;
    const char* family;
};

class FaceResolution : public testing::TestWithParam<NameCase> {};

TEST_P(FaceResolution, DrawsWithTheExpectedFamily) {
    PUNCTAVO_REQUIRE_SONG_FACE();
    const auto& [label, faceName, family] = GetParam();
    if (!FontLibrary::shared().knowsFamily(family)) GTEST_SKIP() << family << " is not installed";
    EXPECT_EQ(build(panelFont(-14, faceName))->primaryFamily(), family);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FaceResolution,
    testing::Values(NameCase{"Empty", "", kSongFamily}, NameCase{"SongInChinese", kSongInCp936, kSongFamily},
                    NameCase{"SimSun", "SimSun", kSongFamily}, NameCase{"SimSunLower", "simsun", kSongFamily},
                    NameCase{"SimSunUpper", "SIMSUN", kSongFamily},
                    NameCase{"InstalledLatin", "DejaVu Sans", "DejaVu Sans"},
                    NameCase{"InstalledAnyCase", "dejavu serif", "DejaVu Serif"},
                    NameCase{"LocalisedName", kZenHeiInCp936, "WenQuanYi Zen Hei"}),
    [](const auto& info) { return std::string(info.param.label); });

class UnusualName : public testing::TestWithParam<std::string_view> {};

// A name no face carries still draws, with some installed face.
TEST_P(UnusualName, StillDraws) {
    const PanelFont font = panelFont(-14, GetParam());
    EXPECT_FALSE(build(font)->primaryFamily().empty());
    const TestCanvas canvas = drawn(font, U"点阵Ab");
    EXPECT_GT(canvas.inkCount(), 0);
    EXPECT_TRUE(canvas.onlyInkAndBackground());
}

INSTANTIATE_TEST_SUITE_P(Names, UnusualName,
                         testing::Values("No Such Face Anywhere", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234",
                                         "\xFF\xFE\x80", "\xCB", " ", "sans-serif"));

TEST(RendererFaceName, OnlyTheBytesBeforeTheFirstNulCount) {
    PanelFont font = panelFont(-14, "DejaVu Sans");
    if (!FontLibrary::shared().knowsFamily("DejaVu Sans")) GTEST_SKIP() << "DejaVu Sans is not installed";
    const std::string_view leftover("\0Courier", 8);
    std::copy(leftover.begin(), leftover.end(), font.faceName.begin() + 11);
    EXPECT_EQ(build(font)->primaryFamily(), "DejaVu Sans");
}

struct KnownCase {
    const char* family;
    bool known;
};

class KnowsFamily : public testing::TestWithParam<KnownCase> {};

TEST_P(KnowsFamily, AnswersForInstalledNamesAndTheSongAliases) {
    PUNCTAVO_REQUIRE_SONG_FACE();
    EXPECT_EQ(FontLibrary::shared().knowsFamily(GetParam().family), GetParam().known) << GetParam().family;
}

INSTANTIATE_TEST_SUITE_P(Families, KnowsFamily,
                         testing::Values(KnownCase{"AR PL UMing CN", true}, KnownCase{"ar pl uming cn", true},
                                         KnownCase{"宋体", true}, KnownCase{"SimSun", true},
                                         KnownCase{"文泉驿正黑", true}, KnownCase{"simsun", true},
                                         KnownCase{"AR PL UMing", false},
                                         KnownCase{"No Such Face Anywhere", false}, KnownCase{"", false}));

TEST(RendererFamilies, AreSortedUniqueInstalledNames) {
    PUNCTAVO_REQUIRE_SONG_FACE();
    const auto families = FontLibrary::shared().families();
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
    EXPECT_EQ(std::adjacent_find(families.begin(), families.end()), families.end());
    EXPECT_NE(std::find(families.begin(), families.end(), kSongFamily), families.end());
    EXPECT_EQ(std::find(families.begin(), families.end(), "宋体"), families.end());
    for (const auto& family : families) EXPECT_TRUE(FontLibrary::shared().knowsFamily(family)) << family;
}

}  // namespace
}  // namespace punctavo::renderer_test
