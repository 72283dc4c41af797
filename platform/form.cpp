/*
 * Turns a form's calls into work on its Backend: positions and sizes arrive in twips and become
 * pixels only when text or a picture goes to the canvas. The text position, font and colours are
 * held here, while the window's sizes are read back from the backend. Calls that measure, set or
 * draw write their trace line before acting, so the trace shows a call even if it then throws.
 */
#include "form.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pixels.h"

namespace platform {

namespace {

// One axis of an unscaled copy, in pixels of the image and of the picture.
struct AxisCopy {
  int start = 0, source = 0, length = 0;
};

// Floors both edges rather than the length, so tiles that adjoin in twips also meet in pixels. At
// 15 twips per pixel, a tile at 0 of length 1406.25 covers pixels 0 to 92, and the next, at 1406,
// runs from 93 up to but not including 187: 93 pixels, then 94, with no gap.
AxisCopy Clip(double start, double length, double source, double twips_per_pixel, int image_length) {
  double first = std::floor(start / twips_per_pixel);
  double end = std::floor((start + length) / twips_per_pixel);
  double from = std::floor(source / twips_per_pixel);
  if (first < 0) {
    // The source moves along with the clipped edge: a start of -30 at 15 twips per pixel gives
    // first = -2, so two source pixels are skipped.
    from -= first;
    first = 0;
  }
  end = std::min(end, static_cast<double>(image_length));
  // A source start far outside the picture copies nothing either.
  if (!(end > first) || !(std::abs(from) <= (1 << 28))) return {};
  return {static_cast<int>(first), static_cast<int>(from), static_cast<int>(end - first)};
}

// An inch is 1440 twips, so 15 twips per pixel gives 96 and 12 gives 120.
int DotsPerInch(double twips_per_pixel) { return static_cast<int>(std::lround(1440.0 / twips_per_pixel)); }

WindowSpec SpecOf(const FormDesign& design) {
  bool offered = design.AutoRedraw && (design.BorderStyle == 1 || design.BorderStyle == 2) &&
                 !(design.BorderStyle == 1 && design.MaxButton);
  // Thrown while Create's argument is being built, so a refused design never gets a window.
  if (!offered) throw RuntimeError(ErrorNumber::InvalidCall, "Invalid procedure call or argument: form design");
  return WindowSpec{.title = design.Caption,
                    .inner = {design.ClientWidth, design.ClientHeight},
                    .fill = design.BackColor,
                    .resizable = design.BorderStyle == 2,
                    .centred = design.StartUpPosition == 2,
                    .icon = design.Icon};
}

}  // namespace

// Screen refers to the backend's own metrics and backend_ to the backend itself, so the backend
// must outlive the form.
Form::Form(Backend& backend, const FormDesign& design)
    : Screen(backend.Screen()),
      backend_(backend),
      caption_(design.Caption),
      back_colour_(design.BackColor),
      fore_colour_(design.ForeColor),
      font_(design.Font) {
  backend_.Create(SpecOf(design));
}

void Form::KeyDown(std::int16_t&, std::int16_t&) {}
void Form::MouseDown(std::int16_t&, std::int16_t&, float&, float&) {}

void Form::Show() {
  Trace("Show");
  backend_.Show();
}

void Form::Caption(std::string text) {
  Trace("Caption=", text);
  caption_ = std::move(text);
  backend_.SetTitle(caption_);
}

// Only stores the colour: what is already drawn stays, and the new one shows at the next Cls or in
// area added by a resize.
void Form::BackColor(Colour colour) {
  Trace("BackColor=", colour);
  back_colour_ = colour;
}

void Form::ForeColor(Colour colour) {
  Trace("ForeColor=", colour);
  fore_colour_ = colour;
}

float Form::Width() const {
  Trace("Width");
  return static_cast<float>(backend_.OuterSize().width);
}

float Form::Height() const {
  Trace("Height");
  return static_cast<float>(backend_.OuterSize().height);
}

float Form::ScaleWidth() const {
  Trace("ScaleWidth");
  return static_cast<float>(backend_.InnerSize().width);
}

float Form::ScaleHeight() const {
  Trace("ScaleHeight");
  return static_cast<float>(backend_.InnerSize().height);
}

void Form::Width(float outer_width) {
  Trace("Width=", outer_width);
  // The other dimension is read back unrounded and passed along, since the backend sets both at
  // once.
  backend_.SetOuterSize({outer_width, backend_.OuterSize().height}, back_colour_);
}

void Form::Height(float outer_height) {
  Trace("Height=", outer_height);
  backend_.SetOuterSize({backend_.OuterSize().width, outer_height}, back_colour_);
}

void Form::CurrentX(float x) {
  Trace("CurrentX=", x);
  current_x_ = x;
}

void Form::CurrentY(float y) {
  Trace("CurrentY=", y);
  current_y_ = y;
}

void Form::FontName(std::string name) {
  Trace("FontName=", name);
  font_.name = std::move(name);
}

void Form::FontSize(float points) {
  Trace("FontSize=", points);
  font_.size = points;
}

void Form::FontBold(Boolean bold) {
  Trace("FontBold=", bold);
  font_.bold = bold != False;
}

// Looked up at every use, so a changed name, size or weight counts from the next text call on. The
// qualifier is needed because the member OpenFont hides the free function.
Font& Form::CurrentFont() {
  return platform::OpenFont(font_, DotsPerInch(Screen.TwipsPerPixelX()), DotsPerInch(Screen.TwipsPerPixelY()));
}

void Form::Print(std::string_view text) {
  Trace("Print ", text);
  Font& font = CurrentFont();
  font.Draw(backend_.Canvas(), text, PixelFromTwips(current_x_, Screen.TwipsPerPixelX()),
            PixelFromTwips(current_y_, Screen.TwipsPerPixelY()), fore_colour_);
  // As after a line break, the next text starts at the left edge one line lower: a 16-pixel line
  // at 15 twips per pixel adds 240. Anything to be placed elsewhere needs CurrentX set again
  // before each Print.
  current_x_ = 0;
  current_y_ = static_cast<float>(current_y_ + static_cast<double>(font.LineHeight()) * Screen.TwipsPerPixelY());
}

float Form::TextWidth(std::string_view text) {
  Trace("TextWidth ", text);
  return static_cast<float>(CurrentFont().TextWidth(text) * static_cast<double>(Screen.TwipsPerPixelX()));
}

float Form::TextHeight(std::string_view text) {
  Trace("TextHeight ", text);
  // The height is that of one line in the current font, whatever the text holds.
  return static_cast<float>(CurrentFont().LineHeight() * static_cast<double>(Screen.TwipsPerPixelY()));
}

void Form::Cls() {
  Trace("Cls");
  backend_.Canvas().Fill(back_colour_);
  current_x_ = 0;
  current_y_ = 0;
}

void Form::PaintPicture(const Image& picture, float X1, float Y1) {
  Trace("PaintPicture ", picture.width(), "x", picture.height(), " ", X1, ",", Y1);
  backend_.Canvas().Blit(picture, PixelFromTwips(X1, Screen.TwipsPerPixelX()), PixelFromTwips(Y1, Screen.TwipsPerPixelY()));
}

void Form::PaintPicture(const Image& picture, float X1, float Y1, float Width1, float Height1, float X2, float Y2,
                        float Width2, float Height2) {
  Trace("PaintPicture ", picture.width(), "x", picture.height(), " ", X1, ",", Y1, " ", Width1, "x", Height1,
        " from ", X2, ",", Y2, " ", Width2, "x", Height2);
  // Only unscaled copies are offered; mirrored or stretched ones are not.
  if (Width1 != Width2 || Height1 != Height2 || !(Width1 >= 0) || !(Height1 >= 0)) {
    throw RuntimeError(ErrorNumber::InvalidCall, "Invalid procedure call or argument");
  }
  // Edges are found in double precision and clipped to the image before
  // they become ints, so far rectangles keep the offset between
  // destination and source.
  Image& canvas = backend_.Canvas();
  AxisCopy across = Clip(X1, Width1, X2, Screen.TwipsPerPixelX(), canvas.width());
  AxisCopy down = Clip(Y1, Height1, Y2, Screen.TwipsPerPixelY(), canvas.height());
  // One empty axis is enough to leave nothing to copy, and that is no error.
  if (across.length <= 0 || down.length <= 0) return;
  canvas.Blit(picture, {across.source, down.source, across.length, down.length}, across.start, down.start);
}

}  // namespace platform
