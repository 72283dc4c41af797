// The window as designed, before any of its code runs.
#include "assets.h"
#include "game_window.h"

namespace {

// The end screen benchmark puts this same font back before each timed press, so a change of font
// here has to be made there too.
platform::FormDesign Design() {
  return platform::FormDesign{
      .Caption = "Trolvane 2: Quillmoor",
      .BackColor = platform::RGB(255, 255, 255),
      .ForeColor = platform::RGB(0, 0, 0),
      .BorderStyle = 1,
      .MaxButton = false,
      .KeyPreview = true,
      .StartUpPosition = 2,
      .AutoRedraw = true,
      .ClientWidth = 6765,
      .ClientHeight = 5250,
      .Font = {.name = "Courier", .size = 15, .bold = true},
      .Icon = assets::icon_ico,
  };
}

}  // namespace

// The base is built before the picture members, so Design() may not read them.
frmMain::frmMain(platform::Backend& backend)
    : Form(backend, Design()), picTruck(assets::truck_bmp, Screen), picBackground(assets::map_bmp, Screen) {}
