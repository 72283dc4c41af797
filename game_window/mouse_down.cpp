#include "game_window.h"

using platform::StrCat;
using platform::StrR4;

// Writes where the truck's top-left corner would be if it were centred on
// the pressed point. Any button, any state; nothing else changes.
void frmMain::MouseDown(std::int16_t&, std::int16_t&, float& X, float& Y) {
  float truck_width = picTruck.Width();
  float truck_height = picTruck.Height();
  std::string x_text = StrR4(X - truck_width / 2);
  std::string readout = StrCat(x_text, "x");
  std::string y_text = StrR4(Y - truck_height / 2);
  Caption(StrCat(readout, y_text));
}
