/*
 * Keeps one generator for the process, plus a source pointer and a clock function that scoped
 * objects swap out and put back. Rnd follows the pointer, while Randomize seeds the default
 * generator even when another source is in place.
 */
#include "random.h"

#include <chrono>
#include <random>

namespace platform {

namespace {

// 24 random bits make every single in [0, 1) with that spacing equally
// likely, and 1 itself impossible.
class ClockSeededSource final : public RandomSource {
 public:
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // The top 24 bits fit a float exactly, so nothing rounds up to 1.
  float Next() override { return static_cast<float>(engine_() >> 40) * 0x1p-24f; }

 private:
  // The fixed seed gives the same sequence on every run until Randomize is called.
  std::mt19937_64 engine_{0};
};

ClockSeededSource& DefaultSource() {
  static ClockSeededSource source;
  return source;
}

RandomSource* current = nullptr;

std::uint64_t SystemClock() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

ScopedSeedClock::Clock seed_clock = SystemClock;

RandomSource& Current() { return current ? *current : DefaultSource(); }

}  // namespace

void Randomize() { DefaultSource().Seed(seed_clock()); }

float Rnd() { return Current().Next(); }

ScopedSeedClock::ScopedSeedClock(Clock clock) : previous_(seed_clock) { seed_clock = clock; }
ScopedSeedClock::~ScopedSeedClock() { seed_clock = previous_; }

// Each override restores what it found, so nested ones must end in reverse order.
ScopedRandomSource::ScopedRandomSource(RandomSource& source) : previous_(current) { current = &source; }
ScopedRandomSource::~ScopedRandomSource() { current = previous_; }

}  // namespace platform
