// The run time's random numbers: one generator for the whole program,
// seeded from the clock by Randomize. Tests replace its source to feed
// exact sequences, or its clock to know the seed.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next number, 0 <= r < 1.
  virtual float Next() = 0;
};

// Seeds the generator from the clock.
void Randomize();
// The next number of the sequence, a single with 0 <= r < 1.
float Rnd();

// Puts a clock in place of the one Randomize reads (nanoseconds since the
// epoch) for the lifetime of this object, so a test knows the seed.
class ScopedSeedClock {
 public:
  using Clock = std::uint64_t (*)();
  explicit ScopedSeedClock(Clock clock);
  ~ScopedSeedClock();
  ScopedSeedClock(const ScopedSeedClock&) = delete;
  ScopedSeedClock& operator=(const ScopedSeedClock&) = delete;

 private:
  Clock previous_;
};

// Puts a source in place of the generator for the lifetime of this object.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(RandomSource& source);
  ~ScopedRandomSource();
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

 private:
  RandomSource* previous_;
};

}  // namespace platform
