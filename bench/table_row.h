// One row of the performance table that run.sh prints: a figure, the
// baseline it is set against, their ratio and the target. Shared by the
// Google Benchmark programs and the start-up probe, which knows no
// benchmark library.
#pragma once

#include <cstdio>
#include <string>

namespace bench {

struct TableRow {
  std::string what;
  std::string figure;
  std::string baseline;
  std::string baseline_figure;
  std::string ratio;
  std::string target;
  bool met = false;
};

inline std::string FormatRow(const TableRow& row) {
  return "| " + row.what + " | " + row.figure + " | " + row.baseline + " | " + row.baseline_figure + " | " +
         row.ratio + " | " + row.target + " | " + (row.met ? "yes" : "**no**") + " |\n";
}

// Durations in the unit that keeps three significant figures readable.
inline std::string FormatDuration(double nanoseconds) {
  char text[32];
  if (nanoseconds >= 1e6) {
    std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
  } else {
    std::snprintf(text, sizeof text, "%.1f µs", nanoseconds / 1e3);
  }
  return text;
}

inline std::string FormatNumber(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Appends rows to the file that run.sh gathers the table in.
inline bool AppendRows(const std::string& path, const std::string& rows) {
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (!file) return false;
  bool written = std::fputs(rows.c_str(), file) >= 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace bench
