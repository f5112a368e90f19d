#pragma once
// The window's job on a panel of its own: the text written on the 270 x 78
// panel and sampled by DotMatrixComposer exactly as the window's draw button does.
#include <memory>

#include "engine/composer.h"
#include "engine/text_renderer.h"

namespace punctavo {

// What the window's boxes hold at start.
inline constexpr std::int32_t kDefaultRows = 30;
inline constexpr std::int32_t kDefaultColumns = 50;
inline constexpr const char* kDefaultInk = "**";
inline constexpr const char* kDefaultBackground = "  ";

void runPanelJob(std::shared_ptr<const DrawingFont> font, ComposerInputs& inputs, OutputSink& sink,
                 ComposerMonitor* monitor = nullptr);

}  // namespace punctavo
