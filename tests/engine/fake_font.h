/*
 * Stands in for real fonts with boxes of fixed size, so an engine test can work out by arithmetic
 * which pixels a text covers. The library hands out a new font for each build and records the
 * description it was given, while the font clips its boxes to the canvas and writes the colour
 * straight into the pixels.
 */
#pragma once
// A drawing font and font library for engine tests: every character is a solid
// box, so where text lands can be read straight off the pixels.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text_renderer.h"

namespace punctavo::testing {

// Each character paints a box one pixel narrower than its advance and as tall as the cell.
class FakeFont : public DrawingFont {
public:
    FakeFont(std::int32_t cellHeight, std::int32_t advance) : cellHeight_(cellHeight), advance_(advance) {}

    std::int32_t cellHeight() const override { return cellHeight_; }
    std::int32_t ascent() const override { return cellHeight_; }
    // The product is formed in 64 bits and capped at INT32_MAX, so a very long line cannot
    // overflow. Three characters with an advance of 6 give 18.
    std::int32_t lineAdvance(std::u32string_view line) const override {
        return static_cast<std::int32_t>(std::min<std::int64_t>(
            static_cast<std::int64_t>(line.size()) * advance_, INT32_MAX));
    }
    void drawLine(PixelCanvas& canvas, std::int32_t x, std::int32_t y, std::u32string_view line,
                  Colour colour) const override {
        // Rows above or below the canvas are cut off here; the sums are in 64 bits so that a
        // far-off position cannot wrap round.
        const std::int64_t top = std::max<std::int64_t>(y, 0);
        const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + cellHeight_, canvas.height);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const std::int64_t boxLeft = std::int64_t{x} + static_cast<std::int64_t>(i) * advance_;
            // Boxes run from left to right, so once one starts past the right edge the rest do
            // too.
            if (boxLeft >= canvas.width) break;
            const std::int64_t left = std::max<std::int64_t>(boxLeft, 0);
            // With x 0 and an advance of 6, the second box covers columns 6 to 10 and leaves
            // column 11 blank, which keeps neighbours apart.
            const std::int64_t right = std::min<std::int64_t>(boxLeft + advance_ - 1, canvas.width);
            for (std::int64_t row = top; row < bottom; ++row) {
                for (std::int64_t column = left; column < right; ++column) {
                    canvas.pixels[row * canvas.width + column] = colour;
                }
            }
        }
    }
    // Gives the whole advance box, not clipped and with the last blank column: two characters at
    // 0, 0 with an advance of 6 and a cell height of 10 end at 12, though the paint ends at 11.
    PixelBounds inkBounds(std::int32_t x, std::int32_t y, std::u32string_view line) const override {
        return {x, y, x + static_cast<std::int64_t>(line.size()) * advance_, std::int64_t{y} + cellHeight_};
    }
    bool hasFace() const override { return true; }

private:
    std::int32_t cellHeight_;
    std::int32_t advance_;
};

// Counts builds and keeps every description it was asked to build.
class FakeFontLibrary : public FontLibrary {
public:
    static constexpr std::int32_t kCellHeight = 10;
    static constexpr std::int32_t kAdvance = 6;

    // The description does not affect the font, which is 10 high with an advance of 6 whatever
    // size is asked for. Nothing is cached, so `built` grows by one with each call and shows how
    // often a caller really built.
    std::shared_ptr<const DrawingFont> build(const PanelFont& font) override {
        built.push_back(font);
        return std::make_shared<FakeFont>(kCellHeight, kAdvance);
    }
    std::vector<std::string> families() override { return {"Fake Boxes"}; }
    bool knowsFamily(std::string_view family) override { return family == "Fake Boxes"; }
    std::vector<FamilyName> familyNames(std::string_view family) override {
        if (!knowsFamily(family)) return {};
        return {{"Fake Boxes", "en"}};
    }
    std::optional<std::string> genericFamily(std::string_view) override { return std::nullopt; }
    // Fonts from a file or a style are refused with null and are not recorded in `built`.
    std::shared_ptr<const DrawingFont> buildFromFile(const PanelFont&, const std::string&) override { return nullptr; }
    std::shared_ptr<const DrawingFont> buildFromStyle(const PanelFont&, std::string_view) override { return nullptr; }

    std::vector<PanelFont> built;
};

}  // namespace punctavo::testing
