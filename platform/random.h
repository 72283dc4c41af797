// The run time's random numbers: one generator for the whole program,
// seeded from the clock by Randomize. Tests replace its source to feed
// exact sequences.
#pragma once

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
