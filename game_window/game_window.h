// The game's one window: the truck's position and eight flags, the three
// event handlers that change them, and the three procedures that draw them.
#pragma once

#include <cstdint>

#include "form.h"
#include "picture.h"
#include "runtime.h"

class frmMain final : public platform::Form {
 public:
  using Boolean = platform::Boolean;

  explicit frmMain(platform::Backend& backend);

  void Load() override;
  void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) override;
  void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override;

  // The window state record, in declared order. Flags are only ever set.
  Boolean blnErrors = platform::False;
  Boolean blnFinished = platform::False;
  Boolean blnBahh = platform::False;
  Boolean blnSqueak = platform::False;
  Boolean blnMooo = platform::False;
  Boolean blnReddit = platform::False;
  Boolean blnWoof = platform::False;
  Boolean blnMiaow = platform::False;
  std::int32_t lngTruckX = 0;  // the truck picture's left edge, twips
  std::int32_t lngTruckY = 0;  // and its top edge

  // Hidden holders of the two pictures; their sizes are the pictures' own.
  const platform::PictureBox picTruck;
  const platform::PictureBox picBackground;

 private:
  void DrawScene();
  void ShowWinScreen();
  void PrintErrorList();
  void PrintEarnedCaptions();
  void DrawTileGrid();
  void PrintCentred(const char* word);
};
