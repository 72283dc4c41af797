#include "frame_copy.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace bench {

// Both buffers are written once here, so no iteration pays for first-touch
// page faults.
FrameCopy::FrameCopy() : source_(kFrameWidth * kFrameHeight, 0xA8E61D), target_(kFrameWidth * kFrameHeight, 0) {}

void FrameCopy::Run() {
  std::memcpy(target_.data(), source_.data(), source_.size() * sizeof source_[0]);
  benchmark::DoNotOptimize(target_.data());
  benchmark::ClobberMemory();
}

}  // namespace bench
