/*
 * Replays xdotool key names on a form inside the test process and hands back its picture as an
 * RgbImage. Each name becomes a key code, goes to the form's KeyDown, and the persistent image is
 * converted once at the end. Every replay builds its own backend and form, so calls share neither.
 */
#include "headless.h"

#include <stdexcept>

#include "game_window.h"
#include "headless_backend.h"
#include "random.h"

namespace rw {

namespace {

class FixedDraws final : public platform::RandomSource {
 public:
  // Keeps a reference, so the list must outlive this object.
  explicit FixedDraws(const std::vector<float>& draws) : draws_(draws) {}
  float Next() override {
    if (next_ >= draws_.size()) throw std::runtime_error("the headless game drew more random numbers than given");
    return draws_[next_++];
  }

 private:
  const std::vector<float>& draws_;
  std::size_t next_ = 0;
};

RgbImage Play(const std::vector<std::string>& keysyms) {
  platform::HeadlessOptions options;
  options.twips_per_pixel_x = 15;
  options.twips_per_pixel_y = 15;
  platform::HeadlessBackend backend(options);
  frmMain form(backend);
  form.Load();
  for (const std::string& keysym : keysyms) {
    std::int16_t key = KeyCodeOf(keysym), shift = 0;
    form.KeyDown(key, shift);
  }
  return ToRgb(form.PersistentImage());
}

}  // namespace

RgbImage ToRgb(const platform::Image& image) {
  RgbImage rgb(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    // Drops the bits above the low 24, so they cannot count as a difference.
    for (int x = 0; x < image.width(); ++x) rgb.Set(x, y, image.Pixel(x, y) & 0xFFFFFF);
  }
  return rgb;
}

std::int16_t KeyCodeOf(const std::string& keysym) {
  if (keysym == "Escape") return 27;
  if (keysym == "Left") return 37;
  if (keysym == "Up") return 38;
  if (keysym == "Right") return 39;
  if (keysym == "Down") return 40;
  if (keysym == "Shift_L") return 16;
  if (keysym == "Control_L") return 17;
  if (keysym == "Alt_L") return 18;
  if (keysym == "space") return 32;
  // Letters map to their capital's code: "c" gives 2 + 65 = 67. Capitals and digits throw.
  if (keysym.size() == 1 && keysym[0] >= 'a' && keysym[0] <= 'z') return static_cast<std::int16_t>(keysym[0] - 'a' + 'A');
  throw std::runtime_error("no key code known for keysym " + keysym);
}

RgbImage HeadlessGame(const std::vector<std::string>& keysyms, const std::vector<float>* draws) {
  if (!draws) return Play(keysyms);
  // Declared before the scope object, so it is destroyed after it. An empty list still lands here
  // and throws on the first draw.
  FixedDraws source(*draws);
  platform::ScopedRandomSource scoped(source);
  return Play(keysyms);
}

RgbImage MapWithTruck(const RgbImage& map, const RgbImage& truck, int truck_x, int truck_y) {
  RgbImage scene = map;
  scene.Blit(truck, truck_x, truck_y);
  return scene;
}

}  // namespace rw
