// The chooser's conversion rules and the font button's handler, with a fake
// dialog that answers without showing anything.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/cp936.h"
#include "form/record_fields.h"
#include "tests/ui/font_chooser_test_support.h"
#include "ui/font_chooser/choose_drawing_font.h"
#include "ui/font_chooser/common_dlg.h"

namespace punctavo {
namespace {

using ::testing::ElementsAre;

// Checks how stored font values become a dialog request, how an answer becomes stored values
// again, and what reaches the panel font, with no dialog on screen. A CommonDlg gets its start
// values, a dialog runner and a source for the vertical resolution; open() builds the request,
// hands it to the runner and stores the converted answer if there is one. ChooseDrawingFont runs
// the same path and then writes to a RecordingFontSpec, whose list of strings shows both the
// values and their order. The parameterised suites take the two conversions and the hand-over
// apart case by case.
constexpr Colour kRed = 0x0000FF;
const Text kDejaVu = "DejaVu Sans";
const Text kZenHei = utf8ToCp936("文泉驿正黑");

// Hands out scripted answers and keeps every request it was started from.
struct FakeDialog {
    explicit FakeDialog(std::vector<std::optional<FontChoice>> scripted = {})
        : answers(std::move(scripted)) {}

    std::vector<std::optional<FontChoice>> answers;
    std::vector<FontChoice> requests;
    std::vector<int> resolutions;

    // The returned function holds a pointer to this fake, so the fake has to outlive the chooser
    // that runs it. The tests therefore declare the fake first and the chooser after it.
    FontDialogRunner runner() {
        return [this](const FontChoice& start, int dpiY, const ChoiceSample&) {
            requests.push_back(start);
            resolutions.push_back(dpiY);
            // The request is already recorded here, so the first call has size 1 and reads answer
            // 0. A call past the end of the script counts as a cancel, which makes a default-built
            // fake one that cancels at once.
            if (requests.size() > answers.size()) return std::optional<FontChoice>();
            return answers[requests.size() - 1];
        };
    }
};

// Stands in for the screen: 96 makes one point 4/3 pixel, and 0 plays the case of having no
// screen.
DpiSource fixedDpi(int dpiY) {
    return [dpiY] { return dpiY; };
}

// Height is in pixels as the dialog answers it, negative for a character height and positive for a
// cell height. Fields not set here keep what the blank request holds, so a test turns on italic,
// strikeout or underline itself.
FontChoice answer(std::int32_t height, std::int32_t weight, Colour colour = kBlack) {
    FontChoice choice{blankFontRequest(), colour};
    choice.font.height = height;
    choice.font.weight = weight;
    choice.font.setFaceName(kDejaVu);
    return choice;
}

// No value is zero or empty, so a field that gets lost or cleared by mistake shows up in a
// comparison. The three bytes of the colour differ, which would also reveal swapped channels.
CommonDlgFontValues everythingSet() {
    return {.colour = 0x123456,
            .bold = 1,
            .italic = 1,
            .strikeout = 1,
            .underline = 1,
            .size = 12,
            .faceName = kZenHei};
}

// The fake has no answer, so open() reports false, yet the request was made and can be inspected.
// The expected font is read from 60 zero bytes rather than built with blankFontRequest(), which
// keeps the check independent of that helper.
TEST(CommonDlgTest, FirstOpenStartsFromAnAllZeroRequestAndBlack) {
    FakeDialog fake;
    CommonDlg chooser(CommonDlgFontValues{}, fake.runner(), fixedDpi(96));

    EXPECT_FALSE(chooser.open());

    ASSERT_EQ(fake.requests.size(), 1u);
    const std::optional<PanelFont> allZero = readPanelFont(std::array<std::uint8_t, 60>{});
    ASSERT_TRUE(allZero.has_value());
    EXPECT_EQ(fake.requests[0].font, *allZero);
    EXPECT_EQ(fake.requests[0].colour, kBlack);
    EXPECT_EQ(fake.resolutions[0], 96);
}

// Stored values and a resolution on one side, the request fields they must produce on the other.
struct RequestCase {
    const char* what;
    CommonDlgFontValues values;
    int dpiY;
    std::int32_t weight, italic, strikeout, underline, height;
    Text face;
};

// GoogleTest finds this overload through the argument's namespace. Without it a failing case would
// be printed as the raw bytes of the struct.
void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.what; }

class CommonDlgRequestTest : public ::testing::TestWithParam<RequestCase> {};

// The result of open() is ignored because the fake cancels; the request recorded before that is
// what counts. The colour has no column of its own, as it must pass through unchanged.
TEST_P(CommonDlgRequestTest, StartsFromTheStoredValues) {
    const RequestCase& c = GetParam();
    FakeDialog fake;
    CommonDlg chooser(c.values, fake.runner(), fixedDpi(c.dpiY));
    chooser.open();

    ASSERT_EQ(fake.requests.size(), 1u);
    const FontChoice& request = fake.requests[0];
    EXPECT_EQ(request.font.weight, c.weight);
    EXPECT_EQ(request.font.italic, c.italic);
    EXPECT_EQ(request.font.strikeout, c.strikeout);
    EXPECT_EQ(request.font.underline, c.underline);
    EXPECT_EQ(request.font.height, c.height);
    EXPECT_EQ(request.font.faceNameText(), c.face);
    // Zero is expected for every case, the one with a Chinese face name included.
    EXPECT_EQ(request.font.charSet, 0);
    EXPECT_EQ(request.colour, c.values.colour);
}

// Heights follow -(size x dpi / 72), rounded: size 11 at 96 dpi is 14.67 and gives -15, size 12 at
// 120 dpi gives -20. A bold value of 1 asks for weight 700, anything else for 0 and not for 400.
// The names from the last argument become part of the test names, so they have to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, CommonDlgRequestTest,
    ::testing::Values(
        RequestCase{"everything", everythingSet(), 96, 700, 1, 1, 1, -16, kZenHei},
        // Only a stored 1 counts as set.
        RequestCase{"twos",
                    {.bold = 2, .italic = 2, .strikeout = -1, .underline = 2, .faceName = ""},
                    96,
                    0,
                    0,
                    0,
                    0,
                    0,
                    ""},
        RequestCase{"size11", {.size = 11, .faceName = ""}, 96, 0, 0, 0, 0, -15, ""},
        RequestCase{"size9", {.size = 9, .faceName = ""}, 96, 0, 0, 0, 0, -12, ""},
        RequestCase{"size12at120", {.size = 12, .faceName = ""}, 120, 0, 0, 0, 0, -20, ""},
        RequestCase{"colourOnly", {.colour = kRed, .faceName = ""}, 96, 0, 0, 0, 0, 0, ""},
        // -(size x Y / 72) taken as it stands: a negative size asks for a cell height.
        RequestCase{"negativeSize", {.size = -12, .faceName = ""}, 96, 0, 0, 0, 0, 16, ""},
        // The request's face name field holds 31 bytes.
        RequestCase{"longFace", {.faceName = Text(40, 'a')}, 96, 0, 0, 0, 0, 0, Text(31, 'a')}),
    [](const auto& info) { return info.param.what; });

// The weight and height of an answer, then the bold flag and the point size to be stored for them.
struct AnswerCase {
    const char* what;
    std::int32_t weight, height;
    std::int32_t bold, size;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.what; }

class CommonDlgAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// Bold starts at weight 700, so 600 is stored as 0 and 900 as 1. The size is the height without
// its sign x 72 / 96, rounded: 14 px is 10.5 pt and becomes 11, while 16 and -16 both become 12.
TEST_P(CommonDlgAnswerTest, ConfirmedWeightAndHeightBecomeBoldAndPoints) {
    const AnswerCase& c = GetParam();
    FakeDialog fake{{answer(c.height, c.weight)}};
    CommonDlg chooser(CommonDlgFontValues{}, fake.runner(), fixedDpi(96));

    ASSERT_TRUE(chooser.open());
    EXPECT_EQ(chooser.values().bold, c.bold);
    // The accessor has to agree with the stored number, which is compared on its own just above.
    EXPECT_EQ(chooser.bold(), c.bold == 1);
    EXPECT_EQ(chooser.size(), c.size);
}

INSTANTIATE_TEST_SUITE_P(Values, CommonDlgAnswerTest,
                         ::testing::Values(AnswerCase{"normal16px", 400, -16, 0, 12},
                                           AnswerCase{"semibold14px", 600, -14, 0, 11},
                                           AnswerCase{"bold", 700, -16, 1, 12},
                                           AnswerCase{"black", 900, -16, 1, 12},
                                           AnswerCase{"cellHeight", 400, 16, 0, 12},
                                           AnswerCase{"noSize", 0, 0, 0, 0}),
                         [](const auto& info) { return info.param.what; });

// Starting with every effect on shows that an answer also switches values off: bold and strikeout
// go from 1 to 0. The height of -13 px is 9.75 pt and is stored as 10.
TEST(CommonDlgTest, ConfirmReplacesAllSevenValues) {
    FontChoice chosen = answer(-13, 400, kRed);
    chosen.font.italic = 1;
    chosen.font.underline = 1;
    FakeDialog fake{{chosen}};
    CommonDlg chooser(everythingSet(), fake.runner(), fixedDpi(96));

    ASSERT_TRUE(chooser.open());
    const CommonDlgFontValues expected{.colour = kRed,
                                       .bold = 0,
                                       .italic = 1,
                                       .strikeout = 0,
                                       .underline = 1,
                                       .size = 10,
                                       .faceName = kDejaVu};
    EXPECT_EQ(chooser.values(), expected);
    EXPECT_EQ(chooser.colour(), kRed);
    EXPECT_EQ(chooser.faceName(), kDejaVu);
    EXPECT_TRUE(chooser.italic());
    EXPECT_FALSE(chooser.strikeout());
    EXPECT_TRUE(chooser.underline());
}

TEST(CommonDlgTest, CancelOrNoScreenChangesNothing) {
    FakeDialog cancelling;
    CommonDlg cancelled(everythingSet(), cancelling.runner(), fixedDpi(96));
    EXPECT_FALSE(cancelled.open());
    EXPECT_EQ(cancelled.values(), everythingSet());

    // This fake would confirm a different face and colour, so the unchanged values and the empty
    // request list together show that a resolution of 0 stops open() before the dialog is run.
    FakeDialog unused{{answer(-16, 700)}};
    CommonDlg noScreen(everythingSet(), unused.runner(), fixedDpi(0));
    EXPECT_FALSE(noScreen.open());
    EXPECT_TRUE(unused.requests.empty());
    EXPECT_EQ(noScreen.values(), everythingSet());
}

TEST(CommonDlgTest, NextOpenStartsFromTheLastConfirmedChoice) {
    // Weight 900 is stored merely as bold 1, so the later requests ask for 700 and not for 900
    // again.
    FontChoice chosen = answer(-14, 900, kRed);
    chosen.font.italic = 1;
    chosen.font.strikeout = 1;
    chosen.font.underline = 1;
    FakeDialog fake{{chosen, std::nullopt, std::nullopt}};
    CommonDlg chooser(CommonDlgFontValues{}, fake.runner(), fixedDpi(96));

    ASSERT_TRUE(chooser.open());
    EXPECT_FALSE(chooser.open());  // a cancel in between changes nothing
    EXPECT_FALSE(chooser.open());

    ASSERT_EQ(fake.requests.size(), 3u);
    // Request 0 came from the blank start values; 1 and 2 were made after the confirmed choice.
    for (std::size_t i = 1; i < 3; ++i) {
        const FontChoice& next = fake.requests[i];
        EXPECT_EQ(next.font.faceNameText(), kDejaVu);
        EXPECT_EQ(next.font.weight, 700);
        EXPECT_EQ(next.font.italic, 1);
        EXPECT_EQ(next.font.strikeout, 1);
        EXPECT_EQ(next.font.underline, 1);
        // 14 px is 10.5 pt, kept as 11 pt, asked for again as 14.67 -> 15 px.
        EXPECT_EQ(next.font.height, -15);
        EXPECT_EQ(next.colour, kRed);
    }
}

// The values pass through a request and back before they are written, and survive it: size 12 asks
// for -16 px, which is 12 pt again. The colour is not among the six writes.
TEST(ChooseDrawingFontTest, ConfirmWithoutChangeWritesSixFieldsInOrder) {
    CommonDlgFontValues values = everythingSet();
    values.italic = 0;
    values.underline = 0;
    const FontDialogRunner confirmUnchanged = [](const FontChoice& start, int, const ChoiceSample&) {
        return std::optional<FontChoice>(start);
    };
    CommonDlg chooser(values, confirmUnchanged, fixedDpi(96));
    RecordingFontSpec panelFont;

    ChooseDrawingFont(chooser, panelFont);

    EXPECT_THAT(panelFont.writes, ElementsAre("bold:1", "italic:0", "strikeout:1", "underline:0",
                                              "name:" + kZenHei, "size:12"));
}

// The dialog's sample of a choice is the preview of exactly the values that
// confirming that choice hands over.
TEST(ChooseDrawingFontTest, TheSampleOfAChoiceShowsTheValuesItHandsOver) {
    FontChoice chosen = answer(-14, 600, kRed);
    chosen.font.underline = 1;
    std::vector<CommonDlgFontValues> previewed;
    // The null image is enough, since the test looks at the values the preview is given and not at
    // what it draws.
    const PanelPreview preview = [&previewed](const CommonDlgFontValues& values) {
        previewed.push_back(values);
        return QImage();
    };
    // Asks for the sample before it confirms, as a user would see it first. The fractional 10.5 pt
    // of the -14 px answer must reach the preview already rounded to 11, and weight 600 already as
    // not bold.
    const FontDialogRunner sampleThenConfirm = [&chosen](const FontChoice&, int, const ChoiceSample& sample) {
        sample(chosen);
        return std::optional<FontChoice>(chosen);
    };
    CommonDlg chooser(CommonDlgFontValues{}, sampleThenConfirm, fixedDpi(96));
    RecordingFontSpec panelFont;

    ChooseDrawingFont(chooser, panelFont, preview);

    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0], chooser.values());
    EXPECT_THAT(panelFont.writes, ElementsAre("bold:0", "italic:0", "strikeout:0", "underline:1",
                                              "name:" + kDejaVu, "size:11"));
}

TEST(ChooseDrawingFontTest, CancelWritesNothing) {
    FakeDialog fake;
    CommonDlg chooser(everythingSet(), fake.runner(), fixedDpi(96));
    RecordingFontSpec panelFont;

    ChooseDrawingFont(chooser, panelFont);

    // Shows that the dialog was really asked, so the empty list below is due to the cancel.
    EXPECT_EQ(fake.requests.size(), 1u);
    EXPECT_TRUE(panelFont.writes.empty());
}

// The answer's fields that vary between cases, and the full list of writes in the order expected.
struct HandOverCase {
    const char* what;
    std::int32_t weight, height;
    std::uint8_t strikeout, underline;
    std::vector<std::string> writes;
};

void PrintTo(const HandOverCase& c, std::ostream* out) { *out << c.what; }

class ChooseDrawingFontHandOverTest : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(ChooseDrawingFontHandOverTest, WritesTheChosenValues) {
    const HandOverCase& c = GetParam();
    FontChoice chosen = answer(c.height, c.weight);
    chosen.font.strikeout = c.strikeout;
    chosen.font.underline = c.underline;
    FakeDialog fake{{chosen}};
    CommonDlg chooser(CommonDlgFontValues{}, fake.runner(), fixedDpi(96));
    RecordingFontSpec panelFont;

    ChooseDrawingFont(chooser, panelFont);

    EXPECT_EQ(panelFont.writes, c.writes);
}

// Strikeout and underline each appear once without the other, so mixing up the two would fail both
// cases. The two weights lie on either side of the bold limit of 700.
INSTANTIATE_TEST_SUITE_P(
    Values, ChooseDrawingFontHandOverTest,
    ::testing::Values(HandOverCase{"strikeoutOnly",
                                   400,
                                   -16,
                                   1,
                                   0,
                                   {"bold:0", "italic:0", "strikeout:1", "underline:0",
                                    "name:" + kDejaVu, "size:12"}},
                      HandOverCase{"underlineOnly",
                                   400,
                                   -16,
                                   0,
                                   1,
                                   {"bold:0", "italic:0", "strikeout:0", "underline:1",
                                    "name:" + kDejaVu, "size:12"}},
                      HandOverCase{"semibold",
                                   600,
                                   -14,
                                   0,
                                   0,
                                   {"bold:0", "italic:0", "strikeout:0", "underline:0",
                                    "name:" + kDejaVu, "size:11"}},
                      HandOverCase{"black",
                                   900,
                                   -14,
                                   0,
                                   0,
                                   {"bold:1", "italic:0", "strikeout:0", "underline:0",
                                    "name:" + kDejaVu, "size:11"}}),
    [](const auto& info) { return info.param.what; });

// The two answers differ in nothing but the colour, so equal writes mean that the colour has no
// influence on what the panel font receives.
TEST(ChooseDrawingFontTest, ChosenColourIsKeptButNotHandedOver) {
    FakeDialog redFake{{answer(-16, 700, kRed)}};
    CommonDlg red(CommonDlgFontValues{}, redFake.runner(), fixedDpi(96));
    FakeDialog blackFake{{answer(-16, 700, kBlack)}};
    CommonDlg black(CommonDlgFontValues{}, blackFake.runner(), fixedDpi(96));
    RecordingFontSpec redPanel, blackPanel;

    ChooseDrawingFont(red, redPanel);
    ChooseDrawingFont(black, blackPanel);

    EXPECT_EQ(red.colour(), kRed);
    EXPECT_EQ(redPanel.writes, blackPanel.writes);
    // Two empty lists would be equal as well; the count rules that out.
    EXPECT_EQ(redPanel.writes.size(), 6u);
}

}  // namespace
}  // namespace punctavo
