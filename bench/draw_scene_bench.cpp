// A redraw of the play scene in memory, reached through a key that moves
// nothing, set against copying one frame: the scene with no text, and with
// the error list and all six captions over it. The truck stays at its start,
// inside no zone, so no press changes what is drawn.
#include "frame_copy.h"
#include "game_window.h"
#include "headless_backend.h"
#include "markdown_reporter.h"
#include "paired_timing.h"
#include "press_key.h"

namespace {

void SetEveryText(frmMain& form) {
  form.blnErrors = platform::True;
  for (frmMain::Boolean frmMain::*flag : {&frmMain::blnBahh, &frmMain::blnSqueak, &frmMain::blnMooo, &frmMain::blnReddit,
                                 &frmMain::blnWoof, &frmMain::blnMiaow}) {
    form.*flag = platform::True;
  }
}

void Redraw(benchmark::State& state, bool every_text) {
  platform::HeadlessBackend backend;
  frmMain form(backend);
  form.Load();
  if (every_text) SetEveryText(form);
  // The first texts drawn open the font; that is start-up, not a redraw.
  bench::PressKey(form, bench::kNoMoveKey);
  bench::FrameCopy copy;
  bench::RunPaired(
      state, [] {}, [&] { bench::PressKey(form, bench::kNoMoveKey); }, [&] { copy.Run(); });
}

const auto* no_text = bench::RegisterRatioBenchmark(
    {.name = "DrawScene/no_text", .what = "DrawScene, no text", .baseline = "memcpy of a 750×650 frame", .target = 1.6},
    [](benchmark::State& state) { Redraw(state, false); });

const auto* every_text = bench::RegisterRatioBenchmark({.name = "DrawScene/error_list_and_six_captions",
                                                        .what = "DrawScene, error list and six captions",
                                                        .baseline = "memcpy of a 750×650 frame",
                                                        .target = 3},
                                                       [](benchmark::State& state) { Redraw(state, true); });

}  // namespace
