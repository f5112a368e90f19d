#pragma once
// The draw button's run of the composer: the drawing panel's surface, the
// form's input boxes and the output box, with what a long run needs. The
// window takes no input while it runs (keys and clicks wait for its end, Esc
// and a close request stop it); after half a second a progress indicator appears
// whose Cancel stops the run at once, the box fills as the run goes on, and
// the art stops growing at the program's limit. A run that stops early leaves
// in the box the whole rows it finished.
#include <chrono>
#include <cstdint>

#include "engine/composer.h"
#include "engine/draw_surface.h"

class QWidget;

namespace punctavo {

// The output box as a run writes it.
class ArtBox {
public:
    virtual ~ArtBox() = default;
    virtual void setContent(const Text& text) = 0;
    // Adds at the end by the box's append rules: caret and view at the end, nothing to undo.
    virtual void appendContent(const Text& text) = 0;
};

// What the output box keeps for each line beside the line's text: its block
// and fragment records. Measured at about 210 bytes (Qt 6.4, 64-bit), counted
// with a margin: a grid of many short rows costs the box far more than the
// art's bytes.
inline constexpr std::uint64_t kBoxBytesPerLine = 256;

// The program's limit, the most a run's art may cost the output box on this
// machine, counted as the art's bytes and kBoxBytesPerLine for each row: 1/64
// of its physical memory, since the box needs several times the art's bytes
// to hold and lay out the text itself.
inline constexpr std::uint64_t kArtShareOfMemory = 64;
std::uint64_t boxByteLimitOfThisMachine();

struct DrawRunLimits {
    // How long a run goes on before the progress indicator appears.
    std::chrono::milliseconds progressDelay{500};
    // How often events are handled while a run goes on: how soon Esc,
    // Cancel and a close request take effect.
    std::chrono::milliseconds eventInterval{30};
    std::uint64_t boxBytes = boxByteLimitOfThisMachine();
    // The most rows and bytes the box takes in one append while a run goes
    // on: a few hundredths of a second of the box's work.
    std::int32_t sliceRows = 4096;
    std::uint64_t sliceBytes = 6 * 1024 * 1024;
};

// Runs the composer once. The surface's pixels are read from a copy taken once
// the text is written, so a repaint handled during the run cannot change the
// art. `owner` (may be null) owns the indicator; its window's input is held.
void runDraw(DrawSurface& surface, ComposerInputs& inputs, ArtBox& output, QWidget* owner,
                    const DrawRunLimits& limits = {});

}  // namespace punctavo
