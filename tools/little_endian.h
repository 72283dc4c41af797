// Appends integers to a byte buffer in the little-endian order that the
// Windows bitmap and icon headers use.
#pragma once

#include <cstdint>
#include <vector>

namespace make_assets {

using Bytes = std::vector<std::uint8_t>;

inline void put_u8(Bytes& out, std::uint32_t v) { out.push_back(static_cast<std::uint8_t>(v)); }

inline void put_u16(Bytes& out, std::uint32_t v) {
  put_u8(out, v & 0xff);
  put_u8(out, (v >> 8) & 0xff);
}

inline void put_u32(Bytes& out, std::uint32_t v) {
  put_u16(out, v & 0xffff);
  put_u16(out, v >> 16);
}

}  // namespace make_assets
