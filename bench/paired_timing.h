// Times a subject and its baseline in turn, one each per iteration, so that
// both see the same machine state (clock, caches, other load) and their ratio
// stays steady when the machine's speed drifts during a run. Only the subject
// counts as the iteration time; untimed preparation runs before each pair.
// The counters are medians over the iterations, which a burst of load from
// other processes on the machine moves far less than the mean.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double Median(std::vector<double>& values) {
  if (values.empty()) return 0;
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

template <typename Prepare, typename Subject, typename Baseline>
void RunPaired(benchmark::State& state, Prepare prepare, Subject subject, Baseline baseline) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> subject_us, baseline_us;
  subject_us.reserve(static_cast<std::size_t>(state.max_iterations));
  baseline_us.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    prepare();
    Clock::time_point start = Clock::now();
    subject();
    Clock::time_point middle = Clock::now();
    baseline();
    Clock::time_point end = Clock::now();
    std::chrono::duration<double, std::micro> subject_time = middle - start;
    state.SetIterationTime(subject_time.count() / 1e6);
    subject_us.push_back(subject_time.count());
    baseline_us.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
  }
  double subject_median = Median(subject_us);
  double baseline_median = Median(baseline_us);
  state.counters["median_us"] = subject_median;
  state.counters["baseline_us"] = baseline_median;
  state.counters["ratio"] = baseline_median > 0 ? subject_median / baseline_median : 0;
}

}  // namespace bench
