// Benchmarks that report a ratio to a baseline, and the reporter that turns
// each into one row of run.sh's markdown table on top of the usual console
// output.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

struct RatioBenchmark {
  const char* name;      // the benchmark's name on the command line
  const char* what;      // its row's first cell
  const char* baseline;  // what it is set against
  double target;         // the highest ratio that meets the target
};

// Registers `body`, which must time itself with RunPaired, and remembers how
// its row reads.
benchmark::internal::Benchmark* RegisterRatioBenchmark(const RatioBenchmark& info, void (*body)(benchmark::State&));

class MarkdownReporter final : public benchmark::ConsoleReporter {
 public:
  // Rows are appended to `path` at the end; an empty path writes none.
  // Colours only on a terminal, as the library's own reporter does.
  MarkdownReporter(std::string path, bool colour)
      : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular), path_(std::move(path)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;
  // False once a benchmark failed or the rows could not be written.
  bool ok() const { return ok_; }

 private:
  std::string path_;
  // Per benchmark, in the order they ran: the median over the repetitions,
  // or the single run when there is no repetition.
  std::vector<std::string> order_;
  std::map<std::string, Run> chosen_;
  bool ok_ = true;
};

}  // namespace bench
