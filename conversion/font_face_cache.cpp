/*
 * Opens font files through one FreeType library and keeps two maps: design numbers per face, and
 * shared sized faces per face and pixel size. A lookup tries its map first, loads the file on a
 * miss and stores the result even when loading failed, so the same key isn't tried again. Faces
 * belong to the library, so users must release their shared ones before the cache is destroyed.
 */
#include "conversion/font_face_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>

namespace punctavo {

namespace {

// Opened sizes nobody uses any more are closed once the cache grows past this.
constexpr std::size_t kIdleFaceLimit = 32;

// Hinting for monochrome output; HarfBuzz takes its advances with the same
// flags, so advances match the glyphs drawn.
constexpr FT_Int32 kShapingLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO;

// With a box reaching 1000 units, 1000 units per em and 20 pixels, this gives 20 * 1.414 + 2,
// about 30.3. A face without units per em can't be scaled this way, so twice the size is taken.
double reachOf(FT_Face face, PixelSize size) {
    const int largest = std::max(size.x, size.y);
    if (face->units_per_EM == 0) return 2.0 * largest;
    const FT_BBox& box = face->bbox;
    const long extent = std::max({std::labs(box.xMin), std::labs(box.xMax), std::labs(box.yMin), std::labs(box.yMax)});
    // A rotated glyph stays within the circle around its origin that holds the box.
    return static_cast<double>(extent) * largest / face->units_per_EM * std::sqrt(2.0) + 2.0;
}

}  // namespace

SizedFace::SizedFace(FT_Face face, PixelSize size)
    : face_(face),
      shaper_(hb_ft_font_create_referenced(face)),
      size_(size),
      metrics_(lineMetricsOf(face)),
      reach_(reachOf(face, size)) {
    hb_ft_font_set_load_flags(shaper_, kShapingLoadFlags);
}

SizedFace::~SizedFace() {
    // The shaper holds its own reference to the face, so it takes both releases to close it.
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

FaceCache::FaceCache() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FaceCache::~FaceCache() {
    // FT_Done_FreeType frees the faces still open, so the cached ones must be released before it.
    faces_.clear();
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

FT_Face FaceCache::load(const FaceFile& file) {
    FT_Face face = nullptr;
    if (library_ == nullptr || FT_New_Face(library_, file.path.c_str(), file.index, &face) != 0) return nullptr;
    return face;
}

std::optional<FaceDesign> FaceCache::design(const FaceFile& file) {
    if (auto known = designs_.find(file); known != designs_.end()) return known->second;
    std::optional<FaceDesign> design;
    if (FT_Face face = load(file)) {
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        design = FaceDesign{face->units_per_EM, face->ascender, face->descender,
                            os2 != nullptr ? os2->xAvgCharWidth : 0};
        FT_Done_Face(face);
    }
    designs_.emplace(file, design);
    return design;
}

std::shared_ptr<const SizedFace> FaceCache::open(const FaceFile& file, PixelSize size) {
    const auto key = std::make_tuple(file, size);
    if (auto known = faces_.find(key); known != faces_.end()) return known->second;

    if (faces_.size() >= kIdleFaceLimit) {
        // A count of 1 means the map is the last owner. Failed opens hold null with a count of 0
        // and stay, and faces in use can push the map past the limit.
        std::erase_if(faces_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

    std::shared_ptr<const SizedFace> sized;
    if (FT_Face face = load(file)) {
        // The size is set before SizedFace is built, because HarfBuzz takes its scale from the
        // face's current size.
        if (FT_Set_Pixel_Sizes(face, size.x, size.y) == 0) {
            sized = std::make_shared<const SizedFace>(face, size);
        } else {
            FT_Done_Face(face);
        }
    }
    faces_.emplace(key, sized);
    return sized;
}

}  // namespace punctavo
