// The end screen in memory, reached through the Up press that ends play,
// set against copying one frame. Each iteration first puts the game back
// just before that press (truck at the end line, not finished, design font),
// untimed. All six captions are set so that every stage draws its most.
#include "frame_copy.h"
#include "game_window.h"
#include "headless_backend.h"
#include "markdown_reporter.h"
#include "paired_timing.h"
#include "press_key.h"

namespace {

void BackToTheEndLine(frmMain& form) {
  form.lngTruckY = 500;
  form.blnFinished = platform::False;
  form.FontName("Courier");
  form.FontSize(15);
  form.FontBold(platform::True);
}

void WinScreen(benchmark::State& state) {
  platform::HeadlessBackend backend;
  frmMain form(backend);
  form.Load();
  for (frmMain::Boolean frmMain::*flag : {&frmMain::blnBahh, &frmMain::blnSqueak, &frmMain::blnMooo, &frmMain::blnReddit,
                                 &frmMain::blnWoof, &frmMain::blnMiaow}) {
    form.*flag = platform::True;
  }
  // The first end screen opens its fonts; that is start-up, not a redraw.
  BackToTheEndLine(form);
  bench::PressKey(form, bench::kUpKey);
  if (!form.blnFinished) {
    state.SkipWithError("the Up press did not bring up the end screen");
    return;
  }
  bench::FrameCopy copy;
  bench::RunPaired(
      state, [&] { BackToTheEndLine(form); }, [&] { bench::PressKey(form, bench::kUpKey); }, [&] { copy.Run(); });
}

const auto* win_screen = bench::RegisterRatioBenchmark(
    {.name = "ShowWinScreen", .what = "ShowWinScreen, six captions", .baseline = "memcpy of a 750×650 frame", .target = 8},
    WinScreen);

}  // namespace
