#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace asset_tests {
namespace {

namespace fs = std::filesystem;

std::vector<char> slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The committed pictures are what the tool draws: nothing was edited by
// hand, and the drawing does not depend on the machine or the run.
TEST(MakeAssets, RedrawsTheCommittedFilesByteForByte) {
  std::string pattern = (fs::temp_directory_path() / "make_assets_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path outdir = pattern;
  const std::string command = std::string("\"") + MAKE_ASSETS_PATH + "\" \"" + outdir.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* name : {"map.bmp", "truck.bmp", "icon.ico"}) {
    const std::vector<char> committed = slurp(fs::path(ASSETS_SOURCE_DIR) / name);
    ASSERT_FALSE(committed.empty()) << name;
    EXPECT_TRUE(slurp(outdir / name) == committed) << name << " differs from the committed file";
  }
  fs::remove_all(outdir);
}

}  // namespace
}  // namespace asset_tests
