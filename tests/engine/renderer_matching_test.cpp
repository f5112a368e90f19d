// Which installed face a stored face name draws with, told by the pixels it
// draws, and what the library reports about installed families.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_renderer_parts.h"
#include "renderer_canvas.h"

namespace punctavo::renderer_test {
namespace {

// Face names as the panel stores them: code page 936 bytes.
constexpr std::string_view kSongInCp936 = "\xCB\xCE\xCC\xE5";                            // 宋体
constexpr std::string_view kZenHeiInCp936 = "\xCE\xC4\xC8\xAA\xE6\xE4\xD5\xFD\xBA\xDA";  // 文泉驿正黑
constexpr std::u32string_view kSample = U"点阵Ab";

// True when the face name draws `kSample` exactly as the family's own name does.
bool drawsLike(std::string_view faceName, std::string_view family) {
    // Both drawings use the same height and the same text, so a difference in pixels can come from
    // the face alone. Equal pixels prove the face only while the families draw the sample
    // differently, which ExpectedFamilies checks below.
    return drawn(panelFont(-14, faceName), kSample).samePixels(drawn(panelFont(-14, family), kSample));
}

// One stored name and the family it has to draw with. The face name is given as stored bytes, so
// it may be code page 936, while the family is the name asked of the library.
struct NameCase {
    const char* label;
    std::string_view faceName;
    const char* family;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NameCase. It prints the label because the face name may hold bytes that are not readable text.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }

class FaceResolution : public testing::TestWithParam<NameCase> {};

TEST_P(FaceResolution, DrawsWithTheExpectedFamily) {
    PUNCTAVO_REQUIRE_SONG_FACE();
    const auto& [label, faceName, family] = GetParam();
    // A name without a face still draws with some other installed face, so without this check a
    // missing family would be compared through its substitute.
    if (!testFonts().knowsFamily(family)) GTEST_SKIP() << family << " is not installed";
    EXPECT_TRUE(drawsLike(faceName, family));
}

// The label names the test because GoogleTest takes letters, digits and underscores there, which
// rules out the space in "DejaVu Sans" and the code page bytes.
INSTANTIATE_TEST_SUITE_P(
    Names, FaceResolution,
    testing::Values(NameCase{"Empty", "", kSongFamily}, NameCase{"SongInChinese", kSongInCp936, kSongFamily},
                    NameCase{"SimSun", "SimSun", kSongFamily}, NameCase{"SimSunLower", "simsun", kSongFamily},
                    NameCase{"SimSunUpper", "SIMSUN", kSongFamily},
                    NameCase{"InstalledLatin", "DejaVu Sans", "DejaVu Sans"},
                    NameCase{"InstalledAnyCase", "dejavu serif", "DejaVu Serif"},
                    NameCase{"LocalisedName", kZenHeiInCp936, "WenQuanYi Zen Hei"}),
    [](const auto& info) { return std::string(info.param.label); });

// The families above each draw the sample their own way, so drawing like one
// of them tells which face was used.
TEST(ExpectedFamilies, DrawTheSampleDifferently) {
    std::vector<std::string_view> installed;
    for (std::string_view family : {std::string_view(kSongFamily), std::string_view("DejaVu Sans"),
                                    std::string_view("DejaVu Serif"), std::string_view("WenQuanYi Zen Hei")}) {
        if (testFonts().knowsFamily(family)) installed.push_back(family);
    }
    if (installed.size() < 2) GTEST_SKIP() << "fewer than two of the families are installed";
    // Each pair is compared once, since j starts after i: four installed families give six
    // comparisons.
    for (std::size_t i = 0; i < installed.size(); ++i) {
        for (std::size_t j = i + 1; j < installed.size(); ++j) {
            EXPECT_FALSE(drawsLike(installed[i], installed[j])) << installed[i] << " and " << installed[j];
        }
    }
}

class UnusualName : public testing::TestWithParam<std::string_view> {};

// A name no face carries still draws, with some installed face.
TEST_P(UnusualName, StillDraws) {
    const PanelFont font = panelFont(-14, GetParam());
    EXPECT_TRUE(build(font)->hasFace());
    const TestCanvas canvas = drawn(font, kSample);
    EXPECT_GT(canvas.inkCount(), 0);
    EXPECT_TRUE(canvas.onlyInkAndBackground());
}

// The second name is 31 bytes long, and "\xCB" is the first half of a two-byte character, the one
// that opens kSongInCp936. The last is a generic fontconfig name rather than a family of its own.
INSTANTIATE_TEST_SUITE_P(Names, UnusualName,
                         testing::Values("No Such Face Anywhere", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234",
                                         "\xFF\xFE\x80", "\xCB", " ", "sans-serif"));

TEST(RendererFaceName, OnlyTheBytesBeforeTheFirstNulCount) {
    PanelFont font = panelFont(-14, "DejaVu Sans");
    if (!testFonts().knowsFamily("DejaVu Sans")) GTEST_SKIP() << "DejaVu Sans is not installed";
    // The length is given because a view made from the bare literal would end at the leading NUL
    // and be empty.
    const std::string_view leftover("\0Courier", 8);
    // "DejaVu Sans" takes bytes 0 to 10, so the NUL lands at 11 and "Courier" fills 12 to 18. A
    // reader that went past the NUL would look for a different name.
    std::copy(leftover.begin(), leftover.end(), font.faceName.begin() + 11);
    EXPECT_TRUE(drawn(font, kSample).samePixels(drawn(panelFont(-14, "DejaVu Sans"), kSample)));
}

struct KnownCase {
    const char* family;
    bool known;
};

void PrintTo(const KnownCase& c, std::ostream* out) { *out << c.family << (c.known ? " known" : " unknown"); }

class KnowsFamily : public testing::TestWithParam<KnownCase> {};

TEST_P(KnowsFamily, AnswersForInstalledNamesAndTheSongAliases) {
    PUNCTAVO_REQUIRE_SONG_FACE();
    EXPECT_EQ(testFonts().knowsFamily(GetParam().family), GetParam().known) << GetParam().family;
}

// Matching ignores case but wants the whole name: "ar pl uming cn" is known and "AR PL UMing" is
// not. The empty name is unknown here although it draws with the Song family above.
INSTANTIATE_TEST_SUITE_P(Families, KnowsFamily,
                         testing::Values(KnownCase{"AR PL UMing CN", true}, KnownCase{"ar pl uming cn", true},
                                         KnownCase{"宋体", true}, KnownCase{"SimSun", true},
                                         KnownCase{"文泉驿正黑", true}, KnownCase{"simsun", true},
                                         KnownCase{"AR PL UMing", false},
                                         KnownCase{"No Such Face Anywhere", false}, KnownCase{"", false}));

TEST(RendererFamilies, AreSortedUniqueInstalledNames) {
    PUNCTAVO_REQUIRE_SONG_FACE();
    const auto families = testFonts().families();
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
    // adjacent_find sees neighbours only, so it proves there are no duplicates because the list
    // was found sorted just before.
    EXPECT_EQ(std::adjacent_find(families.begin(), families.end()), families.end());
    EXPECT_NE(std::find(families.begin(), families.end(), kSongFamily), families.end());
    // An alias is answered by knowsFamily() but not listed, so the loop below can check one
    // direction only: listed names are known.
    EXPECT_EQ(std::find(families.begin(), families.end(), "宋体"), families.end());
    for (const auto& family : families) EXPECT_TRUE(testFonts().knowsFamily(family)) << family;
}

// A library that lives long (in a server, say) may be asked for any number
// of families, one for each font file it is given, and each request holds
// its fallback order and answers: what the face source keeps of them stays
// bounded. (Heap in use as the C library counts it; the sanitizers' own
// allocator leaves it unchanged.)
TEST(RendererMatching, KeepsABoundedMemoryOfTheFamiliesItWasAskedFor) {
    FontMatcher matcher;
    const auto ask = [&](int from, int to) {
        for (int i = from; i < to; ++i) matcher.coveringFace({"No Such Family " + std::to_string(i)}, U'中');
    };
    ask(0, 300);
    const std::size_t before = mallinfo2().uordblks;
    ask(300, 2300);
    EXPECT_LT(mallinfo2().uordblks, before + 6'000'000);
}

}  // namespace
}  // namespace punctavo::renderer_test
