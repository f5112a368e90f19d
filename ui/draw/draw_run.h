#pragma once
// The draw button's run of the composer: the drawing panel's surface, the
// form's input boxes and the output box, with what a long run needs. After
// half a second a modal progress indicator appears whose Cancel stops the run
// at once, the box fills as the run goes on, and the art stops growing before
// it outgrows the machine's memory. A run that stops early leaves in the box
// the whole rows it finished.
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

// The most bytes of art a run collects on this machine: 1/64 of its physical
// memory, since the output box needs several times the art's bytes to hold and
// lay it out.
std::uint64_t artByteLimitOfThisMachine();

struct DrawRunLimits {
    // How long a run goes on before the progress indicator appears.
    std::chrono::milliseconds progressDelay{500};
    // How often events are handled while the indicator is shown.
    std::chrono::milliseconds eventInterval{30};
    std::uint64_t artBytes = artByteLimitOfThisMachine();
    // The most rows and bytes the box takes in one append while a run goes
    // on: a few hundredths of a second of the box's work.
    std::int32_t sliceRows = 4096;
    std::uint64_t sliceBytes = 8 * 1024 * 1024;
};

// Runs the composer once. The surface's pixels are read from a copy taken once
// the text is written, so a repaint handled while the indicator is shown cannot
// change the art. `owner` (may be null) owns the indicator.
void runDraw(DrawSurface& surface, ComposerInputs& inputs, ArtBox& output, QWidget* owner,
                    const DrawRunLimits& limits = {});

}  // namespace punctavo
