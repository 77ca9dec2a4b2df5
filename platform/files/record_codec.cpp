/*
 * Converts between values and the fixed-offset fields of a record buffer by shifting single bytes,
 * so the host's byte order doesn't matter; numbers go through Fits whole, texts are bounded byte
 * by byte, and the buffer is never resized.
 */
#include "platform/files/record_codec.h"

#include <cstring>

namespace plat {

bool Fits(const Bytes& b, size_t off, size_t width) {
  // The offset is compared first because the unsigned subtraction would wrap for one past the end;
  // with 10 bytes, offset 9 and width 2, 1 >= 2 fails.
  return off <= b.size() && b.size() - off >= width;
}

int16_t GetI16(const Bytes& b, size_t off) {
  if (!Fits(b, off, 2)) return 0;
  // Bytes FE FF combine to 0xFFFE, which the signed cast turns into -2.
  return static_cast<int16_t>(static_cast<uint16_t>(b[off] | (b[off + 1] << 8)));
}

int32_t GetI32(const Bytes& b, size_t off) {
  if (!Fits(b, off, 4)) return 0;
  // Widened before shifting: a byte of 128 or more shifted by 24 would overflow int.
  uint32_t v = static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
               (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
  return static_cast<int32_t>(v);
}

float GetSingle(const Bytes& b, size_t off) {
  if (!Fits(b, off, 4)) return 0.0f;
  uint32_t v = static_cast<uint32_t>(GetI32(b, off));
  float f;
  std::memcpy(&f, &v, sizeof f);
  return f;
}

std::string GetRaw(const Bytes& b, size_t off, size_t width) {
  std::string out;
  out.reserve(width);
  // Positions past the buffer's end yield NUL, so the result keeps its full width.
  for (size_t i = 0; i < width; ++i) out += static_cast<char>(off < b.size() && i < b.size() - off ? b[off + i] : 0);
  return out;
}

std::string GetText(const Bytes& b, size_t off, size_t width) {
  std::string raw = GetRaw(b, off, width);
  size_t end = raw.size();
  while (end > 0 && (raw[end - 1] == ' ' || raw[end - 1] == '\0')) --end;
  raw.resize(end);
  return raw;
}

void PutI16(Bytes& b, size_t off, int16_t v) {
  if (!Fits(b, off, 2)) return;
  uint16_t u = static_cast<uint16_t>(v);
  b[off] = static_cast<uint8_t>(u & 0xFF);
  b[off + 1] = static_cast<uint8_t>(u >> 8);
}

void PutI32(Bytes& b, size_t off, int32_t v) {
  if (!Fits(b, off, 4)) return;
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

void PutSingle(Bytes& b, size_t off, float v) {
  uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  PutI32(b, off, static_cast<int32_t>(u));
}

void PutText(Bytes& b, size_t off, size_t width, std::string_view text) {
  // Unlike a number, a text overrunning the buffer is written as far as it fits.
  for (size_t i = 0; i < width && off < b.size() && i < b.size() - off; ++i)
    b[off + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

}  // namespace plat
