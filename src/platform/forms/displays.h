#pragma once

// Controls that only show something. They take clicks, but never the focus.

#include <filesystem>

#include "platform/forms/control.h"

namespace rvde::forms {

enum class TextStyle { Plain, Caption, Hint, Heading, Title };

/// A text; carriage returns start new lines.
class Label : public Chained<Label> {
 public:
  explicit Label(std::string text = {}, TextStyle style = TextStyle::Plain);

  std::string text() const { return caption(); }
  void setText(std::string text) { setCaption(std::move(text)); }

  Label& styled(TextStyle style) { return show(style_, style); }

  /// Breaks its lines to fit the room it is given.
  Label& wraps() { return show(wraps_, true); }

  /// In the accent colour and under a pointing hand, as something to click.
  Label& link(bool on = true) { return show(link_, on); }

  Label& italic(bool on = true) { return show(italic_, on); }

  /// The letter that is underlined, as the key that its screen gives the control it heads; a leading key
  /// in brackets, "[F3]  Styles", is passed over.
  Label& accessKey(char letter) { return show(accessKey_, letter); }

  /// In the letters of a fixed-pitch memo box, and indented as its text is, so that headings placed by
  /// character stand over the columns of the box below.
  Label& fixedPitch() { return show(fixedPitch_, true); }

  /// The size of its letters in points; 0 gives its style's own.
  Label& points(int size) { return restyle(points_, size); }

  /// The name of a face, such as "Arial", in place of the theme's; one the computer lacks gives way to its
  /// metric twin. Empty gives the theme's back.
  Label& face(std::string name) { return restyle(face_, std::move(name)); }

  /// The left mouse button went down on it, and came up again. A label with either handler runs its click
  /// only once the button comes up over it, as a push button does.
  Label& onPress(Action handler) { return assign(onPress_, std::move(handler)); }
  Label& onRelease(Action handler) { return assign(onRelease_, std::move(handler)); }

  TextStyle style() const { return style_; }
  bool isItalic() const { return italic_; }
  char accessLetter() const { return accessKey_; }
  bool isFixedPitch() const { return fixedPitch_; }
  bool isWrapping() const { return wraps_; }
  bool isLink() const { return link_; }
  int pointSize() const { return points_; }
  const std::string& faceName() const { return face_; }
  bool actsOnRelease() const { return onPress_ || onRelease_; }

  /// In pixels, in the letters it shows: the width of one line of text, and the height of its letters.
  int widthOf(std::string_view line) const;
  int letterHeight() const;

  /// For its view.
  void userPressed();
  void userReleased(bool over);

 protected:
  std::unique_ptr<View> makeView() override;
  bool takesFocus() const override { return false; }

 private:
  TextStyle style_;
  bool wraps_ = false;
  bool link_ = false;
  bool italic_ = false;
  bool fixedPitch_ = false;
  char accessKey_ = '\0';
  int points_ = 0;
  std::string face_;
  Action onPress_;
  Action onRelease_;
};

/// An image file. One that cannot be read shows as nothing.
class Picture : public Chained<Picture> {
 public:
  enum class Fit { Clip, KeepProportions, Stretch };

  struct Style {
    std::filesystem::path file;
    Fit fit = Fit::KeepProportions;
    int width = 0;
    int height = 0;
    bool border = false;
  };

  Picture& file(std::filesystem::path file) { return show(style_.file, std::move(file)); }
  Picture& fit(Fit fit) { return show(style_.fit, fit); }
  Picture& border(bool on = true) { return show(style_.border, on); }

  /// In pixels. Without this it takes the room it is given.
  Picture& size(int width, int height);

  const Style& style() const { return style_; }

 protected:
  std::unique_ptr<View> makeView() override;
  bool takesFocus() const override { return false; }

 private:
  Style style_;
};

/// Shows a drawing, as large as its room allows.
class Canvas : public Chained<Canvas> {
 public:
  const Drawing& drawing() const { return drawing_; }
  void setDrawing(Drawing drawing) { show(drawing_, std::move(drawing)); }

  /// So many pixels each way, whatever the room. Set it before the canvas is placed.
  Canvas& square(int pixels) { return assign(side_, pixels); }
  int side() const { return side_; }

 protected:
  std::unique_ptr<View> makeView() override;
  bool takesFocus() const override { return false; }

 private:
  Drawing drawing_;
  int side_ = 0;
};

/// A line of one pixel that marks a place beside the controls of a row: upright, as tall as a box.
class Rule : public Chained<Rule> {
 protected:
  std::unique_ptr<View> makeView() override;
  bool takesFocus() const override { return false; }
};

class ProgressBar : public Chained<ProgressBar> {
 public:
  /// Paints at once, since the work it reports keeps the event loop waiting.
  void setProgress(int done, int total);
  int percent() const { return percent_; }

 protected:
  std::unique_ptr<View> makeView() override;
  bool takesFocus() const override { return false; }

 private:
  int percent_ = 0;
};

}  // namespace rvde::forms
