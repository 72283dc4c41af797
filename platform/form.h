// A form: one window with a persistent image that every drawing goes to and
// from which the window repaints, a current text position and font, and the
// three events a game can handle. All positions and sizes are twips from the
// inner area's top-left corner, y growing downward; a form knows nothing of
// pixels beyond converting at its edge.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend.h"
#include "image.h"
#include "runtime.h"
#include "text.h"

namespace platform {

// A form's design values. A form here holds no controls, so it sees every
// key whatever KeyPreview says; and it always draws into a persistent image,
// so AutoRedraw must be true. A fixed border (1) gives the window no
// maximise button, so MaxButton must be false with it.
struct FormDesign {
  std::string Caption;
  Colour BackColor = 0xFFFFFF;
  Colour ForeColor = 0;
  int BorderStyle = 1;  // 1: fixed single, 2: sizable
  bool MaxButton = false;
  bool KeyPreview = false;
  int StartUpPosition = 2;  // 2: centred on the screen, otherwise where the window system puts it
  bool AutoRedraw = true;
  float ClientWidth = 0;  // inner area, twips
  float ClientHeight = 0;
  FontSpec Font;
  std::span<const unsigned char> Icon;
};

class Form {
 public:
  Form(Backend& backend, const FormDesign& design);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Events; a form overrides those it handles.
  virtual void Load() {}
  virtual void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
  virtual void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);

  void Show();

  const std::string& Caption() const { return caption_; }
  void Caption(std::string text);
  Colour BackColor() const { return back_colour_; }
  void BackColor(Colour colour);
  Colour ForeColor() const { return fore_colour_; }
  void ForeColor(Colour colour);

  float Width() const;
  float Height() const;
  void Width(float outer_width);
  void Height(float outer_height);
  float ScaleWidth() const;
  float ScaleHeight() const;

  float CurrentX() const { return current_x_; }
  float CurrentY() const { return current_y_; }
  void CurrentX(float x);
  void CurrentY(float y);

  const std::string& FontName() const { return font_.name; }
  float FontSize() const { return font_.size; }
  Boolean FontBold() const { return font_.bold ? True : False; }
  void FontName(std::string name);
  void FontSize(float points);
  void FontBold(Boolean bold);

  void Print(std::string_view text);
  float TextWidth(std::string_view text);
  float TextHeight(std::string_view text);

  // Opens the current font now rather than at the first text.
  void OpenFont() { CurrentFont(); }

  void Cls();
  // The whole picture at its own size.
  void PaintPicture(const Image& picture, float X1, float Y1);
  // The source rectangle (twips of the picture at its own size) into a
  // destination of the same size.
  void PaintPicture(const Image& picture, float X1, float Y1, float Width1, float Height1, float X2, float Y2,
                    float Width2, float Height2);

  const ScreenMetrics& Screen;

  // For the platform and its tests.
  const Image& PersistentImage() const { return backend_.Canvas(); }
  // Every service called on the form is appended to `trace`, in order;
  // `after_each`, if given, runs once each line is in, so a test can see the
  // state between two calls.
  void SetTrace(std::vector<std::string>* trace, std::function<void()> after_each = {}) {
    trace_ = trace;
    after_each_ = std::move(after_each);
  }

 private:
  // Appends one line to the trace, if one is set; its parts are only turned
  // into text then, so an untraced form pays a test and nothing more.
  template <typename... Parts>
  void Trace(const Parts&... parts) const {
    if (!trace_) return;
    trace_->push_back((std::string() += ... += TraceText(parts)));
    if (after_each_) after_each_();
  }
  static std::string TraceText(std::string_view text) { return std::string(text); }
  static std::string TraceText(float value) { return StrR4(value); }
  static std::string TraceText(int value) { return std::to_string(value); }
  Font& CurrentFont();

  Backend& backend_;
  std::string caption_;
  Colour back_colour_;
  Colour fore_colour_;
  float current_x_ = 0;
  float current_y_ = 0;
  FontSpec font_;
  std::vector<std::string>* trace_ = nullptr;
  std::function<void()> after_each_;
};

}  // namespace platform
