#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };
enum class Choices { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Stop, Question, Warning, Information };

/// A message box. Carriage returns in the text start new lines.
struct Message {
  std::string title;
  std::string text;
  Icon icon = Icon::None;
  Choices choices = Choices::Ok;

  /// The button that Enter presses; the first when none is named.
  std::optional<Answer> preset;

  /// When above 0, the box answers its preset by itself after this many seconds.
  Decimal timeout;

  /// Left through its buttons alone: its title bar has no close box. Esc still gives the answer it gives in
  /// any box of these choices (OK of a lone OK).
  bool withoutCloseBox = false;

  /// In place of "OK" on the button of a lone OK, underlined at its first letter.
  std::string okCaption;

  /// The text stands in a read-only text area without scroll bars, in a window centred on the screen and on
  /// top of all others.
  bool inTextArea = false;
};

/// A request for a file, to open or to write.
struct FileRequest {
  std::string title;
  std::filesystem::path start;
  std::vector<std::string> extensions;
  bool toSave = false;

  /// Beside the name of the file; the platform's own words when empty.
  std::string prompt;

  /// What the files of those extensions are, such as "Images".
  std::string kindOfFiles;

  /// The caption of the button that takes the file; the platform's own when empty.
  std::string takeCaption;

  /// Offers "None", which answers an empty path where Cancel answers nothing.
  bool offersNone = false;
};

/// A request for a folder.
struct FolderRequest {
  std::string title;

  /// What to choose, shown in the chooser above its folders; none when empty.
  std::string instruction;
  std::filesystem::path start;
};

/// What a progress window holds: one or two bars, each with a message area above it and a tag line just
/// over the bar. An empty text leaves its area out; fewer than one bar shows nothing at all.
struct ProgressLayout {
  int bars = 1;
  std::string message1;
  std::string tag1 = "File progress...";
  std::string message2;
  std::string tag2;
};

/// A progress window, shown for as long as this lives. Bars count from 1, and only the areas that the layout
/// asked for take text.
class Progress {
 public:
  virtual ~Progress() = default;

  /// Message 1 and bar 1 at `done` of `total`.
  virtual void show(std::string_view step, int done, int total) = 0;

  /// 0 to 100; a fraction is cut. A window that has only one bar and one message takes `show` alone.
  virtual void setBar(int /*bar*/, Decimal /*percent*/) {}
  virtual void setMessage(int /*bar*/, std::string_view /*text*/) {}
  virtual void setTag(int /*bar*/, std::string_view /*text*/) {}
};

/// How a rule tells or asks the user something. The forms layer implements it, and tests read it.
class Prompts {
 public:
  virtual ~Prompts() = default;

  virtual Answer show(const Message& message) = 0;

  /// A message with an OK button.
  void tell(std::string title, std::string text, Icon icon = Icon::Information) {
    show({std::move(title), std::move(text), icon});
  }

  /// A question with Yes and No. True for Yes.
  bool confirm(std::string title, std::string text, Answer preset = Answer::Yes, Icon icon = Icon::Question) {
    return show({std::move(title), std::move(text), icon, Choices::YesNo, preset}) == Answer::Yes;
  }

  /// Asks for one line of text. Cancel gives nothing.
  virtual std::optional<std::string> askText(std::string_view title, std::string_view prompt,
                                             std::string_view preset) = 0;

  /// Shows a small notice that needs no answer and holds nothing up. The next notice, `clearNotice` or a
  /// key takes it away.
  virtual void notice(std::string_view text) = 0;
  virtual void clearNotice() = 0;

  /// A window of its own over all others, centred on the screen, that shows a text while the program works
  /// on, until `closeWaitWindow`. Where there is no screen it is a notice.
  virtual void openWaitWindow(std::string_view text) { notice(text); }
  virtual void closeWaitWindow() { clearNotice(); }

  /// Shows a notice and waits for a key, a click or, when they are above 0, that many seconds.
  virtual void waitWithNotice(std::string_view text, Decimal seconds) = 0;

  [[nodiscard]] virtual std::unique_ptr<Progress> startProgress(std::string_view title) = 0;

  /// With the bars, messages and tags that the layout asks for; where there is no such window, the plain one.
  [[nodiscard]] virtual std::unique_ptr<Progress> startProgress(std::string_view title,
                                                                const ProgressLayout& /*layout*/) {
    return startProgress(title);
  }

  /// Cancel gives nothing.
  virtual std::optional<std::filesystem::path> chooseFile(const FileRequest& request) = 0;

  /// Any number of files to open, in the order chosen; Cancel gives none.
  virtual std::vector<std::filesystem::path> chooseFiles(const FileRequest& request) {
    const std::optional<std::filesystem::path> file = chooseFile(request);
    return file ? std::vector{*file} : std::vector<std::filesystem::path>{};
  }
  virtual std::optional<std::filesystem::path> chooseFolder(const FolderRequest& request) = 0;
  std::optional<std::filesystem::path> chooseFolder(std::string_view title,
                                                    const std::filesystem::path& start) {
    return chooseFolder(FolderRequest{.title = std::string(title), .start = start});
  }

  /// Colours are red + 256 * green + 65536 * blue, as the tables store them.
  virtual std::optional<int> chooseColour(int preset) = 0;

  /// The name of a printer.
  virtual std::optional<std::string> choosePrinter() = 0;

  /// Forgets keys typed ahead, so that they cannot answer the next message unseen.
  virtual void discardTypeAhead() = 0;

  /// Writes a line to the program's own log file, unseen by the user.
  virtual void log(std::string_view line) = 0;

  /// Puts a text where the user's next paste finds it. Where there is no screen it goes nowhere.
  virtual void copyToClipboard(std::string_view /*text*/) {}
};

}  // namespace rvde
