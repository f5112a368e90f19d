#pragma once
// Fields that several settings records share: the format version, counted
// byte blocks and the control font record.
#include <cstdint>
#include <optional>

#include "engine/panel_font.h"
#include "engine/record_reader.h"

namespace punctavo {

// The format version: fails for a negative version or one above `newest`,
// which this program cannot read.
bool readVersion(RecordReader& in, std::int32_t& out, std::int32_t newest);

// A 4-byte byte count, then that many bytes. A negative count fails.
bool readCountedBytes(RecordReader& in, Bytes& out);
void writeCountedBytes(RecordWriter& out, const Bytes& bytes);

// A counted font record: a 60-byte record gives its font, any other length
// gives none (the control then uses the default GUI font).
bool readControlFont(RecordReader& in, std::optional<PanelFont>& out);
void writeControlFont(RecordWriter& out, const std::optional<PanelFont>& font);

}  // namespace punctavo
