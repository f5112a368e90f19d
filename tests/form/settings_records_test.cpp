// The byte records of labels, buttons and the common dialog.
#include <gtest/gtest.h>

#include "form/button_settings.h"
#include "form/common_dlg_settings.h"
#include "form/label_settings.h"

namespace punctavo {
namespace {

// The view does not own its bytes. A temporary record passed here lives until the end of the full
// expression, which covers the read call but nothing later.
ByteView view(const Bytes& bytes) { return ByteView(bytes.data(), bytes.size()); }

// Every proper prefix of a valid record is too short to read.
template <typename Reader>
void expectEveryPrefixRejected(const Bytes& record, Reader read) {
    // The bound is strict because the whole record is valid and would be accepted. A record of 90
    // bytes is tried at lengths 0 to 89.
    for (std::size_t size = 0; size < record.size(); ++size)
        EXPECT_FALSE(read(ByteView(record.data(), size))) << "prefix of " << size << " bytes";
}

// Builds a label with values a test can recognise. The font is changed in place, which relies on a
// new LabelSettings already holding one.
LabelSettings sampleLabel(std::int32_t version) {
    LabelSettings s;
    s.version = version;
    s.borderStyle = 5;
    s.textColour = 0x00123456;
    s.horizontalAlignment = 2;
    s.font->height = -20;
    s.font->weight = 700;
    s.picture = {1, 2, 3};
    s.caption = "x" "\xD6\xE1";  // x轴
    // Older versions keep both names as they are by default, so one comparison of written and read
    // names serves all three versions.
    if (version >= 2) {
        s.dataSource = "src";
        s.dataColumn = "col";
    }
    return s;
}

// The expected offsets fit together: the font length at 68 takes four bytes and the font fills 72
// to 131. Four more bytes precede the caption length at 136, and the caption starts at 140. With
// four caption bytes, eight bytes are left up to the total of 152.
TEST(LabelSettings, TheFormsLabelIs148BytesPlusItsCaption) {
    LabelSettings s;
    s.caption = "abcd";
    const Bytes bytes = writeLabelSettings(s);
    ASSERT_EQ(bytes.size(), 148u + 4u);
    EXPECT_EQ(bytes[68], 60);   // font length
    EXPECT_EQ(bytes[136], 4);   // caption length
    EXPECT_EQ(bytes[140], 'a');
}

TEST(LabelSettings, ReadsVersionsZeroToTwoWithNamesOnlyInVersionTwo) {
    for (std::int32_t version : {0, 1, 2}) {
        // The written settings are kept so that font, picture, caption and names are compared with
        // what went in, while the numbers are compared with literals.
        const LabelSettings written = sampleLabel(version);
        const auto read = readLabelSettings(view(writeLabelSettings(written)));
        ASSERT_TRUE(read) << "version " << version;
        EXPECT_EQ(read->version, version);
        EXPECT_EQ(read->borderStyle, 5);
        EXPECT_EQ(read->textColour, 0x00123456u);
        EXPECT_EQ(read->horizontalAlignment, 2);
        EXPECT_EQ(read->font, written.font);
        EXPECT_EQ(read->picture, written.picture);
        EXPECT_EQ(read->caption, written.caption);
        EXPECT_EQ(read->dataSource, written.dataSource);
        EXPECT_EQ(read->dataColumn, written.dataColumn);
    }
}

TEST(LabelSettings, RejectsNewerAndNegativeVersions) {
    for (std::int32_t version : {3, 100, -1}) {
        // The label is built as version 2 and only its number is changed afterwards, so the names
        // are filled in and the version is the one thing that differs from a readable label.
        LabelSettings s = sampleLabel(2);
        s.version = version;
        EXPECT_FALSE(readLabelSettings(view(writeLabelSettings(s)))) << "version " << version;
    }
}

TEST(LabelSettings, RejectsShortRecords) {
    // A version 2 record cut off after its caption must fail as well, not pass for an older label
    // without names. The version 0 record repeats the check for the oldest version.
    expectEveryPrefixRejected(writeLabelSettings(sampleLabel(2)), readLabelSettings);
    expectEveryPrefixRejected(writeLabelSettings(sampleLabel(0)), readLabelSettings);
}

TEST(LabelSettings, AFontOfAnotherLengthMeansNoFontOfItsOwn) {
    LabelSettings s = sampleLabel(2);
    // Without a font the record still has to be readable, and the reader reports no font instead
    // of failing. The caption comes later in the record, so its comparison shows that the reader
    // found its place again after the font.
    s.font.reset();
    const auto read = readLabelSettings(view(writeLabelSettings(s)));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->font);
    EXPECT_EQ(read->caption, s.caption);
}

ButtonSettings sampleButton(std::int32_t version) {
    ButtonSettings s;
    s.version = version;
    s.defaultButton = 1;
    s.verticalAlignment = 0;
    s.picture = {9, 8};
    s.font->italic = 1;
    s.caption = "\xBF\xAA\xCA\xBC\xBB\xE6\xBB\xAD";  // 开始绘画
    return s;
}

// Here the caption comes last: the font length at 20 is followed by 60 font bytes at 24 to 83, the
// caption length at 84 and the caption from 88, which gives 90 bytes for "ab".
TEST(ButtonSettings, TheFormsButtonIs88BytesPlusItsCaption) {
    ButtonSettings s;
    s.caption = "ab";
    const Bytes bytes = writeButtonSettings(s);
    ASSERT_EQ(bytes.size(), 88u + 2u);
    EXPECT_EQ(bytes[20], 60);  // font length
    EXPECT_EQ(bytes[84], 2);   // caption length
}

TEST(ButtonSettings, ReadsVersionsZeroAndOne) {
    for (std::int32_t version : {0, 1}) {
        const ButtonSettings written = sampleButton(version);
        const auto read = readButtonSettings(view(writeButtonSettings(written)));
        ASSERT_TRUE(read) << "version " << version;
        EXPECT_EQ(read->version, version);
        EXPECT_EQ(read->defaultButton, 1);
        EXPECT_EQ(read->verticalAlignment, 0);
        EXPECT_EQ(read->picture, written.picture);
        EXPECT_EQ(read->font, written.font);
        EXPECT_EQ(read->caption, written.caption);
    }
}

TEST(ButtonSettings, RejectsNewerVersionsAndShortRecords) {
    for (std::int32_t version : {2, -1}) {
        ButtonSettings s = sampleButton(1);
        // Set after the sample is built, so everything but the version stays as in a readable
        // button.
        s.version = version;
        EXPECT_FALSE(readButtonSettings(view(writeButtonSettings(s)))) << "version " << version;
    }
    expectEveryPrefixRejected(writeButtonSettings(sampleButton(1)), readButtonSettings);
}

TEST(ButtonSettings, RejectsANegativeByteCount) {
    Bytes bytes = writeButtonSettings(sampleButton(1));
    // The picture length comes before the picture, so its offset of 16 holds whatever the
    // picture's size. Four bytes of 0xFF replace the count of 2, and the rest of the record is
    // left intact, so the count alone has to cause the refusal.
    bytes[16] = 0xFF, bytes[17] = 0xFF, bytes[18] = 0xFF, bytes[19] = 0xFF;  // picture length -1
    EXPECT_FALSE(readButtonSettings(view(bytes)));
}

// The mode is left at its default, which the reading test expects to be the font mode. Italic
// stays 0 between bold and underline, so a reader that mixed up these flags would give a wrong
// value.
CommonDlgSettings sampleDialog(std::int32_t version) {
    CommonDlgSettings s;
    s.version = version;
    s.font.colour = 0x000000FF;
    s.font.bold = 1;
    s.font.underline = 1;
    s.font.size = 12;
    s.helpValue = -7;
    s.title = "t";
    s.font.faceName = "\xCB\xCE\xCC\xE5";  // 宋体
    s.helpFile = "h";
    return s;
}

TEST(CommonDlgSettings, TheFormsRecordIs92Bytes) {
    // All settings are defaults here, so the 92 bytes are the size before any text is filled in.
    const Bytes bytes = writeCommonDlgSettings(CommonDlgSettings{});
    ASSERT_EQ(bytes.size(), 92u);
    EXPECT_EQ(bytes[0], 1);  // version
    EXPECT_EQ(bytes[4], 2);  // font mode
    EXPECT_EQ(bytes[16], 1);  // file must exist
}

TEST(CommonDlgSettings, ReadsVersionsZeroAndOne) {
    for (std::int32_t version : {0, 1}) {
        const auto read = readCommonDlgSettings(view(writeCommonDlgSettings(sampleDialog(version))));
        ASSERT_TRUE(read) << "version " << version;
        EXPECT_EQ(read->version, version);
        EXPECT_EQ(read->mode, CommonDlgSettings::kFontMode);
        EXPECT_EQ(read->font.colour, 0x000000FFu);
        EXPECT_EQ(read->font.bold, 1);
        EXPECT_EQ(read->font.italic, 0);
        EXPECT_EQ(read->font.underline, 1);
        EXPECT_EQ(read->font.size, 12);
        EXPECT_EQ(read->helpValue, -7);
        EXPECT_EQ(read->title, "t");
        EXPECT_EQ(read->font.faceName, "\xCB\xCE\xCC\xE5");
        EXPECT_EQ(read->helpFile, "h");
    }
}

TEST(CommonDlgSettings, RejectsNewerVersionsAndShortRecords) {
    for (std::int32_t version : {2, -1}) {
        CommonDlgSettings s = sampleDialog(1);
        s.version = version;
        EXPECT_FALSE(readCommonDlgSettings(view(writeCommonDlgSettings(s)))) << "version " << version;
    }
    // The sample has text in its title, face name and help file, so the cuts also fall inside
    // records that carry text, not just fixed fields.
    expectEveryPrefixRejected(writeCommonDlgSettings(sampleDialog(1)), readCommonDlgSettings);
}

}  // namespace
}  // namespace punctavo
