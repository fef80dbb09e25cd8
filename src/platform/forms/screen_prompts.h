#pragma once

#include "platform/base/prompts.h"
#include "platform/forms/buttons.h"
#include "platform/forms/desktop.h"

namespace rvde::forms {

/// The text on the button of an answer.
std::string captionOf(Answer answer);

class MessageBox : public Interruption {
 public:
  explicit MessageBox(const Message& message);

  const Message& message() const { return message_; }
  Answer ask();

 private:
  void finish(Answer answer);

  Message message_;
  Answer answer_ = Answer::Ok;
  Timer timeout_;
};

/// A round sign in the colour of a message's kind.
class MessageIcon : public Control {
 public:
  explicit MessageIcon(Icon icon) : icon_(icon) {}
  Icon icon() const { return icon_; }

 protected:
  std::unique_ptr<View> makeView() override;
  bool takesFocus() const override { return false; }

 private:
  Icon icon_;
};

/// A text in a window of its own, without a title bar, over all others and in the middle of the screen, for
/// as long as the work that it tells of goes on. It takes no input, and what it covers does not count as
/// left.
class WaitWindow : public Interruption {
 public:
  explicit WaitWindow(std::string_view text);

 private:
  Label text_;
};

/// Prompts as the user sees them, over whichever form is in front.
class ScreenPrompts final : public Prompts {
 public:
  explicit ScreenPrompts(Desktop& desktop) : desktop_(desktop) {}

  void setLogFile(std::filesystem::path file);

  Answer show(const Message& message) override;
  std::optional<std::string> askText(std::string_view title, std::string_view prompt,
                                     std::string_view preset) override;
  void notice(std::string_view text) override;
  void clearNotice() override;
  void waitWithNotice(std::string_view text, Decimal seconds) override;
  std::unique_ptr<Progress> startProgress(std::string_view title) override;
  std::unique_ptr<Progress> startProgress(std::string_view title, const ProgressLayout& layout) override;
  std::optional<std::filesystem::path> chooseFile(const FileRequest& request) override;
  std::vector<std::filesystem::path> chooseFiles(const FileRequest& request) override;
  using Prompts::chooseFolder;
  std::optional<std::filesystem::path> chooseFolder(const FolderRequest& request) override;
  void openWaitWindow(std::string_view text) override;
  void closeWaitWindow() override;
  std::optional<int> chooseColour(int preset) override;
  std::optional<std::string> choosePrinter() override;
  void discardTypeAhead() override { desktop_.discardInput(); }
  void log(std::string_view line) override;
  void copyToClipboard(std::string_view text) override;

 private:
  void writeLog();

  Desktop& desktop_;
  std::unique_ptr<WaitWindow> waitWindow_;
  std::filesystem::path logFile_;
  std::string unwrittenLog_;
};

}  // namespace rvde::forms
