#pragma once

#include <filesystem>

#include "platform/forms/input.h"

namespace rvde::forms {

/// A command. A caption that begins with a key in brackets, "[F4]  Login", shows it as a key cap.
///
/// However it is pressed, an entry that is half typed is validated and stored first, and when that is
/// refused the button does not run. Its keys do nothing while it is disabled or out of view.
class Button : public Chained<Button> {
 public:
  explicit Button(std::string caption = {});

  Button& onRun(Action action) { return assign(onRun_, std::move(action)); }

  /// Presses it from anywhere in the form, and leaves the focus where it is.
  Button& key(KeyStroke stroke) { return show(key_, stroke); }

  /// The letter that is underlined and, with Alt, presses it.
  Button& accessKey(char letter) { return show(accessKey_, letter); }

  /// Drawn in the accent colour, as the thing to do next.
  Button& primary(bool on = true) { return show(primary_, on); }

  /// Primary, and pressed by Enter from any control that has no use for that key.
  Button& byDefault();

  /// Pressed by Esc and by the form's close box, without validating.
  Button& cancels();

  /// Runs even while the focused entry is half typed or wrong, as a look-up beside it must.
  Button& skipsValidation() { return assign(validates_, false); }

  /// A large tile, for a screen of a few choices; a second line of its caption is smaller. It fills its
  /// column when this is set before it is placed.
  Button& large() { return show(large_, true); }

  /// A picture before its words, or in their place. One that cannot be read leaves its name in words,
  /// so that the button can still be found.
  Button& picture(std::filesystem::path file) { return show(picture_, std::move(file)); }

  /// Shown in place of the picture while the mouse holds the button down.
  Button& pressedPicture(std::filesystem::path file) { return show(pressedPicture_, std::move(file)); }

  /// Does what its key does.
  void press();

  /// What its view shows and reports.
  const std::optional<KeyStroke>& stroke() const { return key_; }
  char accessLetter() const { return accessKey_; }
  bool isPrimary() const { return primary_; }
  bool isLarge() const { return large_; }
  bool isDefault() const { return default_; }
  bool isCancel() const { return cancels_; }
  const std::filesystem::path& pictureFile() const { return picture_; }
  const std::filesystem::path& pressedPictureFile() const { return pressedPicture_; }
  void userClicked();

 protected:
  std::unique_ptr<View> makeView() override;
  bool handleKey(KeyStroke stroke) override;

 private:
  Action onRun_;
  std::optional<KeyStroke> key_;
  char accessKey_ = '\0';
  bool primary_ = false;
  bool large_ = false;
  bool default_ = false;
  bool cancels_ = false;
  bool validates_ = true;
  std::filesystem::path picture_;
  std::filesystem::path pressedPicture_;
};

/// Bound to a number, it stores 1 or 0.
class CheckBox : public ChainedInput<CheckBox> {
 public:
  explicit CheckBox(std::string caption = {});

  bool isChecked() const { return checked_; }
  void setChecked(bool checked) { setValue(checked); }
  Value value() const override { return checked_; }

  /// What its view shows and reports.
  const std::string& ownCaption() const { return *caption_; }
  void userToggled();

 protected:
  std::unique_ptr<View> makeView() override;
  void load(const Value& value) override { checked_ = !value.isEmpty(); }
  bool handleKey(KeyStroke stroke) override;

 private:
  bool checked_ = false;
};

/// One choice among a few. Choices count from 1, as the tables store them, and 0 is none.
class RadioGroup : public ChainedInput<RadioGroup> {
 public:
  RadioGroup(std::initializer_list<std::string> captions = {});

  int choice() const { return choice_; }
  void setChoice(int choice) { setValue(choice); }
  Value value() const override { return choice_; }

  RadioGroup& captions(const std::vector<std::string>& captions);
  RadioGroup& across() { return show(across_, true); }
  RadioGroup& enableChoice(int choice, bool enabled);

  /// A small picture between the choice's mark and its words; an empty path shows none, and so does a file
  /// that cannot be read.
  RadioGroup& picture(int choice, std::filesystem::path file);

  /// The tip of one choice, shown over it in place of the group's own.
  RadioGroup& choiceTooltip(int choice, std::string text);

  /// What its view shows and reports.
  struct Option {
    std::string caption;
    bool enabled = true;
    std::filesystem::path picture;
    std::string tooltip;
  };
  const std::vector<Option>& options() const { return options_; }
  bool isAcross() const { return across_; }
  void userChose(int choice);

 protected:
  std::unique_ptr<View> makeView() override;
  void load(const Value& value) override;
  bool handleKey(KeyStroke stroke) override;

 private:
  std::vector<Option> options_;
  int choice_ = 1;
  bool across_ = false;
};

}  // namespace rvde::forms
