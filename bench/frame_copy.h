// The baseline of the drawing benchmarks: one plain memcpy of a 750 x 650
// frame of 32-bit pixels, the least that redrawing the whole window costs.
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

constexpr int kFrameWidth = 750;
constexpr int kFrameHeight = 650;

class FrameCopy {
 public:
  FrameCopy();
  void Run();

 private:
  std::vector<std::uint32_t> source_;
  std::vector<std::uint32_t> target_;
};

}  // namespace bench
