#pragma once

#include "platform/forms/input.h"

namespace rvde::forms {

/// A box of one line. It selects its text when it gets the focus; Enter and Down go on, Up goes back.
class LineBox : public Input {
 public:
  /// As it stands on the screen, half typed or not.
  const std::string& text() const { return text_; }

  /// Whether the user has typed since the value was last set or accepted.
  bool isEdited() const { return edited_; }
  void selectAll();

  /// What its view shows and reports.
  enum class Attachment { None, Calendar, Spinner };
  struct Style {
    int usualLength = 16;
    bool password = false;
    std::string placeholder;
    Attachment attachment = Attachment::None;
    bool selectsOnClick = false;
  };
  const Style& style() const { return style_; }
  void userTyped(const std::string& text);

 protected:
  /// What the box makes of a text being typed; nothing refuses the keystroke.
  virtual std::optional<std::string> filtered(const std::string& typed) const = 0;

  /// What is wrong with the finished text, as a notice for the user.
  virtual std::optional<std::string> complaint() const { return std::nullopt; }

  std::unique_ptr<View> makeView() override;
  bool handleKey(KeyStroke stroke) override;
  bool acceptEntry() override;
  void focusArrived() override { selectAll(); }
  void focusLeft() override;

  std::string text_;
  Style style_;
};

class TextBox : public ChainedInput<TextBox, LineBox> {
 public:
  void setText(std::string_view text) { setValue(text); }
  Value value() const override { return text_; }

  TextBox& upperCase() { return assign(upperCase_, true); }

  /// Binding to a field sets this, unless it is already shorter.
  TextBox& maxLength(int length);

  /// "(999) 999-9999": 9 takes a digit, A a letter, N either, X anything and ! anything in upper case. Every
  /// other character stands for itself and is put in as the typing reaches it.
  TextBox& mask(std::string mask);

  /// Takes no other characters than these.
  TextBox& only(std::string characters) { return assign(allowed_, std::move(characters)); }
  TextBox& digitsOnly() { return only("0123456789"); }
  TextBox& password() { return show(style_.password, true); }
  TextBox& placeholder(std::string hint) { return show(style_.placeholder, std::move(hint)); }

  /// A click that leaves nothing selected selects the whole text, also in a box that has the focus already.
  TextBox& selectsOnClick() { return show(style_.selectsOnClick, true); }

 protected:
  void load(const Value& value) override;
  void fitTo(const Field& field) override;
  std::optional<std::string> filtered(const std::string& typed) const override;

 private:
  bool upperCase_ = false;
  int maxLength_ = 0;
  std::string mask_;
  std::string allowed_;
};

/// A right-aligned number. Binding to a field sets its decimals and digits.
class NumberBox : public ChainedInput<NumberBox, LineBox> {
 public:
  explicit NumberBox(int decimals = 0);

  Decimal number() const;
  void setNumber(Decimal number) { setValue(number); }
  Value value() const override { return number(); }

  NumberBox& decimals(int count);

  /// The most characters before the point, a minus sign included.
  NumberBox& digits(int count);

  /// "9,999.99" sets the digits, the decimals and the grouping at once.
  NumberBox& mask(std::string_view mask);
  NumberBox& grouped();
  NumberBox& blankWhenZero();

  /// A typed number outside it keeps the focus, with a notice.
  NumberBox& range(Decimal low, Decimal high) { return assign(range_, std::pair(low, high)); }

  /// Up, Down and two small arrows step the number.
  NumberBox& spinner(Decimal step = 1);
  void userStepped(int steps);

 protected:
  void load(const Value& value) override;
  void fitTo(const Field& field) override;
  std::optional<std::string> filtered(const std::string& typed) const override;
  std::optional<std::string> complaint() const override;
  bool handleKey(KeyStroke stroke) override;

 private:
  std::string written(Decimal number) const;
  NumberBox& reformatted();

  Decimal loaded_;
  int decimals_;
  int digits_ = 12;
  bool grouped_ = false;
  bool blankWhenZero_ = false;
  std::optional<std::pair<Decimal, Decimal>> range_;
  Decimal step_;
};

/// A date, typed with or without its slashes or picked from a calendar (a click, or Alt+Down).
class DateBox : public ChainedInput<DateBox, LineBox> {
 public:
  DateBox();

  /// Blank while the text is no date.
  Date date() const;
  void setDate(Date date) { setValue(date); }
  Value value() const override { return date(); }

  DateBox& calendar(bool on);

  /// A day was picked from the calendar. It stands in the box as though typed, to be checked and stored as
  /// the box is left; this runs once it is there.
  DateBox& onPicked(Action handler) { return assign(onPicked_, std::move(handler)); }
  void userPicked(Date day);

 protected:
  void load(const Value& value) override;
  std::optional<std::string> filtered(const std::string& typed) const override;
  std::optional<std::string> complaint() const override;

 private:
  Action onPicked_;
};

/// A logical, typed as Y or N.
class YesNoBox : public ChainedInput<YesNoBox, LineBox> {
 public:
  YesNoBox();

  bool isYes() const { return text_ == "Y"; }
  Value value() const override { return isYes(); }

 protected:
  void load(const Value& value) override;
  std::optional<std::string> filtered(const std::string& typed) const override;
};

/// Several lines of text. Lines that the user typed end in CR LF, or in a CR alone in a box that adds no line
/// feeds; an untouched text stays as it was.
class MemoBox : public ChainedInput<MemoBox> {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string_view text) { setValue(text); }
  Value value() const override { return text_; }

  /// So many lines high. Without this it takes the room it is given.
  MemoBox& lines(int count) { return show(style_.halfLines, 2 * count); }

  /// So many halves of a line high, for a box that shows a part of a line more.
  MemoBox& halfLines(int count) { return show(style_.halfLines, count); }
  MemoBox& fixedPitch() { return show(style_.fixedPitch, true); }

  /// Whether scroll bars come up when the text runs past the box. Without them the lines wrap, and the keys
  /// and the wheel still scroll.
  MemoBox& scrollBars(bool on) { return show(style_.scrollBars, on); }

  /// Whether Enter ends a line with CR LF. Without, it puts a CR alone, which a one-line field can drop.
  MemoBox& addsLineFeeds(bool on) { return show(style_.lineFeeds, on); }
  MemoBox& upperCase() { return assign(upperCase_, true); }
  MemoBox& maxLength(int length) { return assign(maxLength_, length); }
  void scrollToEnd();

  /// How many characters of the text stand before the cursor.
  int cursor() const { return cursor_; }

  /// What its view shows and reports.
  struct Style {
    int halfLines = 0;
    bool fixedPitch = false;
    bool scrollBars = true;
    bool lineFeeds = true;
  };
  const Style& style() const { return style_; }
  void userTyped(const std::string& text);
  void cursorMoved(int position) { cursor_ = position; }

 protected:
  std::unique_ptr<View> makeView() override;
  void load(const Value& value) override;
  void fitTo(const Field& field) override;
  bool handleKey(KeyStroke stroke) override;

 private:
  std::string text_;
  Style style_;
  int cursor_ = 0;
  bool upperCase_ = false;
  int maxLength_ = 0;
};

}  // namespace rvde::forms
