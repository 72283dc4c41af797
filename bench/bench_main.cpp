// The entry of the Google Benchmark programs: the library's own flags, plus
// --markdown=FILE, which appends the programs' table rows to FILE.
#include <unistd.h>

#include <cstring>
#include <string>

#include "markdown_reporter.h"

int main(int argc, char** argv) {
  std::string markdown;
  constexpr const char* kFlag = "--markdown=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0) {
      markdown = argv[i] + std::strlen(kFlag);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  bench::MarkdownReporter reporter(markdown, isatty(STDOUT_FILENO) != 0);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.ok() ? 0 : 1;
}
