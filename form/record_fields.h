#pragma once
// The field kinds of the settings records, and one walk over a record's field
// list that both reads and writes it, so each record states its order once.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/panel_font.h"
#include "engine/text.h"
#include "form/record_reader.h"

namespace punctavo {

// A font record: exactly 60 bytes in the layout of a LOGFONT record, or nothing.
std::optional<PanelFont> readPanelFont(ByteView bytes);
std::array<std::uint8_t, PanelFont::kByteSize> writePanelFont(const PanelFont& font);

// Reads fields in the order a field list names them. After the first field
// that does not fit the rest of the record, every read fails.
class FieldReader {
public:
    explicit FieldReader(ByteView bytes) : in_(bytes) {}

    FieldReader& operator()(std::int32_t& value);
    FieldReader& operator()(std::uint32_t& value);
    FieldReader& operator()(std::array<Colour, 3>& colours);
    // A 4-byte byte count, then that many bytes. A negative count fails.
    FieldReader& operator()(Bytes& bytes);
    // A counted font record: a 60-byte record gives its font, any other
    // length gives none (the control then uses the default GUI font).
    FieldReader& operator()(std::optional<PanelFont>& font);
    FieldReader& operator()(Cp936Text& text);

    bool ok() const { return ok_; }

private:
    RecordReader in_;
    bool ok_ = true;
};

// Writes fields in the same layout.
class FieldWriter {
public:
    FieldWriter& operator()(std::int32_t value);
    FieldWriter& operator()(std::uint32_t value);
    FieldWriter& operator()(const std::array<Colour, 3>& colours);
    FieldWriter& operator()(const Bytes& bytes);
    FieldWriter& operator()(const std::optional<PanelFont>& font);
    FieldWriter& operator()(const Cp936Text& text);

    Bytes take() { return out_.take(); }

private:
    RecordWriter out_;
};

// True for the versions 0 to the newest this program reads.
template <typename Settings>
bool readableVersion(const Settings& settings) {
    return settings.version >= 0 && settings.version <= Settings::kNewestVersion;
}

// A record whose `Fields` walk calls its visitor once per field, in record
// order; every record starts with its format version. Nothing for a short
// record or a version outside 0 to the newest this program reads.
template <typename Settings, typename Fields>
std::optional<Settings> readRecord(ByteView bytes, Fields fields) {
    FieldReader in(bytes);
    Settings settings;
    fields(in, settings);
    if (!in.ok() || !readableVersion(settings)) return std::nullopt;
    return settings;
}

template <typename Settings, typename Fields>
Bytes writeRecord(const Settings& settings, Fields fields) {
    FieldWriter out;
    fields(out, settings);
    return out.take();
}

}  // namespace punctavo
