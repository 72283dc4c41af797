/*
 * Keeps one result per benchmark and turns it into a table row. Registration stores the wording
 * and target under a name; ReportRuns picks the run to keep for that name, and Finalize joins the
 * two by it. A name with no stored wording gets no row.
 */
#include "markdown_reporter.h"

#include <algorithm>

#include "table_row.h"

namespace bench {

namespace {

// Built on the first call, because benchmarks register while globals in other source files are
// initialised, in no fixed order between files.
std::vector<RatioBenchmark>& Described() {
  static std::vector<RatioBenchmark> described;
  return described;
}

const RatioBenchmark* Describe(const std::string& name) {
  for (const RatioBenchmark& info : Described()) {
    if (name == info.name) return &info;
  }
  return nullptr;
}

double Counter(const benchmark::BenchmarkReporter::Run& run, const char* name) {
  auto found = run.counters.find(name);
  return found == run.counters.end() ? 0 : found->second.value;
}

}  // namespace

benchmark::internal::Benchmark* RegisterRatioBenchmark(const RatioBenchmark& info, void (*body)(benchmark::State&)) {
  Described().push_back(info);
  return benchmark::RegisterBenchmark(info.name, body)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void MarkdownReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) ok_ = false;
    bool is_median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !is_median) continue;
    // Leaves out suffixes such as /manual_time, so it equals the registered name.
    const std::string& name = run.run_name.function_name;
    auto found = chosen_.find(name);
    if (found == chosen_.end()) {
      order_.push_back(name);
      chosen_.emplace(name, run);
    } else if (is_median || found->second.run_type != Run::RT_Aggregate) {
      // Until a median arrives the latest repetition stands; after that only another median
      // replaces it.
      found->second = run;
    }
  }
}

void MarkdownReporter::Finalize() {
  ConsoleReporter::Finalize();
  if (path_.empty()) return;
  std::string rows;
  for (const std::string& name : order_) {
    const RatioBenchmark* info = Describe(name);
    if (!info) continue;
    const Run& run = chosen_.at(name);
    TableRow row;
    row.what = info->what;
    row.baseline = info->baseline;
    row.target = FormatNumber("≤ %.1f×", info->target);
    if (run.error_occurred) {
      row.figure = "failed: " + run.error_message;
    } else {
      double ratio = Counter(run, "ratio");
      // The counter is in microseconds, FormatDuration takes nanoseconds: 1500 becomes 1.5e6 and
      // prints as 1.50 ms.
      row.figure = FormatDuration(Counter(run, "median_us") * 1e3);
      row.baseline_figure = FormatDuration(Counter(run, "baseline_us") * 1e3);
      row.ratio = FormatNumber("%.2f×", ratio);
      // Compared unrounded: 1.604 against 1.6 prints as 1.60× yet is not met.
      row.met = ratio <= info->target;
    }
    rows += FormatRow(row);
  }
  if (!AppendRows(path_, rows)) ok_ = false;
}

}  // namespace bench
