// Writes the game's built-in pictures and icon: make_assets OUTDIR.
// The output depends on nothing but this code, so rerunning it must
// reproduce the committed files byte for byte.
#include <cairo.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "bmp_writer.h"
#include "icon_picture.h"
#include "ico_writer.h"
#include "map_picture.h"
#include "truck_picture.h"

namespace {

void write_file(const std::filesystem::path& path, const make_assets::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path outdir = argv[1];
    std::filesystem::create_directories(outdir);
    write_file(outdir / "truck.bmp", make_assets::encode_bmp(make_assets::draw_truck()));
    write_file(outdir / "map.bmp", make_assets::encode_bmp(make_assets::draw_map()));
    write_file(outdir / "icon.ico", make_assets::encode_ico(make_assets::draw_icon()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_assets: %s\n", e.what());
    return 1;
  }
  cairo_debug_reset_static_data();  // leaves nothing behind for leak checkers
  return 0;
}
