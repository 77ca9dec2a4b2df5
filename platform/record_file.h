// Files of fixed-length records in the current directory, opened per use.
// A missing file is created empty; a record past the end (or the part of it
// past the end) reads as zero bytes; a write replaces the file safely.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

using Bytes = std::vector<uint8_t>;

// Creates the file empty when it does not exist.
void EnsureFile(const std::string& fileName);
// Record numbers count from 1.
Bytes ReadRecord(const std::string& fileName, int recordNo, size_t recordLength);
// Writes the whole record; a gap before it is zero-filled. The new contents are
// written beside the file, flushed and renamed over it, so a failure keeps the old file.
void WriteRecord(const std::string& fileName, int recordNo, const Bytes& record);
// The whole file (empty when missing; the file is created).
Bytes ReadWholeFile(const std::string& fileName);
void ReplaceFile(const std::string& fileName, const Bytes& contents);
bool FileExists(const std::string& fileName);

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
