#include "ui/controls/control_font.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QFontDatabase>

#include "engine/cp936.h"
#include "engine/text_renderer.h"

namespace punctavo {

namespace {
constexpr std::int64_t kMaxPixelSize = 32767;
}  // namespace

QFont controlFont(const std::optional<PanelFont>& record) {
    QFont font = QApplication::font();
    if (!record) return font;

    // An empty face name gets the drawing panel's Song face where it is
    // installed: its fixed half-width Latin keeps art in the output box aligned.
    const Text face = record->faceNameText();
    if (!face.empty()) {
        font.setFamily(QString::fromStdString(cp936ToUtf8(face)));
    } else if (QFontDatabase::hasFamily(kSongFamily)) {
        font.setFamily(kSongFamily);
    }
    // A negative height is the character height, which is what a pixel size
    // gives; a positive one (the cell height) is taken the same way, close
    // enough for a control font. 0 keeps the default size.
    if (record->height != 0)
        font.setPixelSize(static_cast<int>(std::min<std::int64_t>(
            std::abs(static_cast<std::int64_t>(record->height)), kMaxPixelSize)));
    // Weights share the 100 to 900 scale; 0 means "any", taken as normal.
    font.setWeight(record->weight <= 0 ? QFont::Normal
                                       : QFont::Weight(std::clamp(record->weight, 1, 1000)));
    font.setItalic(record->italic != 0);
    font.setUnderline(record->underline != 0);
    font.setStrikeOut(record->strikeout != 0);
    return font;
}

}  // namespace punctavo
