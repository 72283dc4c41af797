// The probe: a tiny form built on the platform alone, for the platform's
// real-window checks. Its design is fixed here so that the probe program
// (platform_probe.cpp) and the tests, which draw the same form headless,
// share it. It shows what each key and mouse press delivered in its title,
// ends on "Q" and raises an overflow (run-time error 6) on "O".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "form.h"
#include "picture.h"
#include "runtime.h"

namespace probe {

inline constexpr const char* kCaption = "Probe";
inline constexpr const char* kProjectName = "platform_probe";  // heads its error messages and box
inline constexpr int kInnerWidth = 300;                        // pixels: 4500 x 3000 twips
inline constexpr int kInnerHeight = 200;

// A 24-bit BMP of 40 x 24 pixels drawn from code: four coloured quarters
// crossed by a black diagonal, so a misplaced or mirrored copy shows.
inline std::vector<unsigned char> PictureBmp() {
  constexpr int width = 40, height = 24, stride = (width * 3 + 3) / 4 * 4;
  std::vector<unsigned char> bmp(54 + stride * height, 0);
  auto put32 = [&](int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<unsigned char>(value >> (8 * i));
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  bmp[26] = 1;
  bmp[28] = 24;
  put32(34, stride * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char r = x < width / 2 ? 230 : 20, g = y < height / 2 ? 200 : 90, b = (x + y) % 7 == 0 ? 250 : 60;
      if (x == y || x == y + 1) r = g = b = 0;
      int at = 54 + (height - 1 - y) * stride + x * 3;  // bottom-up rows
      bmp[at] = b, bmp[at + 1] = g, bmp[at + 2] = r;
    }
  }
  return bmp;
}

class ProbeForm final : public platform::Form {
 public:
  explicit ProbeForm(platform::Backend& backend)
      : Form(backend, Design()), picture_(platform::DecodePicture(PictureBmp())) {}

  // A fixed scene: a coloured ground, the picture whole and a part of it,
  // and two lines of text in the design font.
  void Load() override {
    Show();
    BackColor(platform::RGB(40, 70, 160));
    Cls();
    PaintPicture(picture_, 300, 450);
    PaintPicture(picture_, 2700, 300, 300, 180, 150, 60, 300, 180);
    ForeColor(platform::RGB(255, 255, 0));
    CurrentX(450);
    CurrentY(1350);
    Print("Probe 123");
    ForeColor(platform::RGB(0, 0, 0));
    Print("second line");
  }

  void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) override {
    Caption("key " + std::to_string(KeyCode) + " shift " + std::to_string(Shift));
    if (KeyCode == 'Q') platform::End();
    if (KeyCode == 'O') platform::CheckedAdd16(32767, 1);  // raises Run-time error '6': Overflow
  }

  void MouseDown(std::int16_t& Button, std::int16_t&, float& X, float& Y) override {
    Caption("mouse " + std::to_string(Button) + " " + platform::StrR4(X) + "x" + platform::StrR4(Y));
  }

 private:
  static platform::FormDesign Design() {
    return platform::FormDesign{
        .Caption = kCaption,
        .BackColor = platform::RGB(255, 255, 255),
        .ForeColor = platform::RGB(0, 0, 0),
        .BorderStyle = 1,
        .MaxButton = false,
        .KeyPreview = true,
        .StartUpPosition = 2,
        .AutoRedraw = true,
        .ClientWidth = kInnerWidth * 15.0f,
        .ClientHeight = kInnerHeight * 15.0f,
        .Font = {.name = "Courier", .size = 15, .bold = true},
        .Icon = {},
    };
  }

  platform::Image picture_;
};

}  // namespace probe
