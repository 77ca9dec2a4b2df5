// The byte image of a record: little-endian numbers and blank-padded texts at
// fixed offsets of a buffer. Pure: no file is touched.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

using Bytes = std::vector<uint8_t>;

// True when a field of the given width lies inside the buffer (no overflow).
bool Fits(const Bytes& b, size_t off, size_t width);

// Little-endian fields of a record buffer; reads outside the buffer give 0.
int16_t GetI16(const Bytes& b, size_t off);
int32_t GetI32(const Bytes& b, size_t off);
float GetSingle(const Bytes& b, size_t off);
// Raw bytes of a text field (not trimmed).
std::string GetRaw(const Bytes& b, size_t off, size_t width);
// A text field without its trailing blanks and NUL bytes.
std::string GetText(const Bytes& b, size_t off, size_t width);
void PutI16(Bytes& b, size_t off, int16_t v);
void PutI32(Bytes& b, size_t off, int32_t v);
void PutSingle(Bytes& b, size_t off, float v);
// Blank-padded on the right, cut to the width.
void PutText(Bytes& b, size_t off, size_t width, std::string_view text);

}  // namespace plat
