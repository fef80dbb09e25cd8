#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "platform/base/prompts.h"

namespace rvde {

/// Stands in for the user of a rule: keeps what was shown, and answers as the test has arranged.
class RecordedPrompts : public Prompts {
 public:
  std::vector<Message> messages;
  std::vector<std::string> notices;

  /// The notice on the screen now, empty once it was cleared; and the one that was behind each message.
  std::string shownNotice;
  std::vector<std::string> noticesBehindMessages;
  std::vector<std::string> progressSteps;
  /// The caption of each progress window opened.
  std::vector<std::string> progressTitles;

  /// Each bar set in a progress window, with the value it was given.
  std::vector<std::pair<int, Decimal>> progressBars;
  std::vector<std::string> logLines;
  std::string clipboard;

  /// For the coming questions, in order. A question without an answer fails the test.
  std::deque<Answer> answers;

  /// Called with each notice as it is shown, for a test to act while a long run is under way.
  std::function<void(std::string_view)> onNotice;

  /// When set, messages are shown and answered there instead.
  Prompts* screen = nullptr;

  /// What the choosers give; nothing means Cancel.
  std::optional<std::string> typedText;
  std::optional<std::filesystem::path> chosenPath;

  /// What the file chooser was last asked for.
  FileRequest fileRequest;
  FolderRequest folderRequest;

  /// What a chooser of several files gives; when empty, `chosenPath` alone.
  std::vector<std::filesystem::path> chosenPaths;
  std::optional<int> chosenColour;
  std::optional<std::string> chosenPrinter;

  std::vector<std::string> titles() const;

  Answer show(const Message& message) override;
  std::optional<std::string> askText(std::string_view, std::string_view, std::string_view) override {
    return typedText;
  }
  void notice(std::string_view text) override {
    notices.emplace_back(text);
    shownNotice = text;
    if (onNotice) onNotice(text);
  }
  void clearNotice() override { shownNotice.clear(); }
  void waitWithNotice(std::string_view text, Decimal) override {
    notice(text);
    clearNotice();
  }
  std::unique_ptr<Progress> startProgress(std::string_view title) override;
  std::unique_ptr<Progress> startProgress(std::string_view title, const ProgressLayout& layout) override;
  std::optional<std::filesystem::path> chooseFile(const FileRequest& request) override {
    fileRequest = request;
    return chosenPath;
  }
  std::vector<std::filesystem::path> chooseFiles(const FileRequest& request) override {
    if (!chosenPaths.empty()) return chosenPaths;
    return Prompts::chooseFiles(request);
  }
  using Prompts::chooseFolder;
  std::optional<std::filesystem::path> chooseFolder(const FolderRequest& request) override {
    folderRequest = request;
    return chosenPath;
  }
  std::optional<int> chooseColour(int) override { return chosenColour; }
  std::optional<std::string> choosePrinter() override { return chosenPrinter; }
  void discardTypeAhead() override {}
  void log(std::string_view line) override { logLines.emplace_back(line); }
  void copyToClipboard(std::string_view text) override { clipboard = text; }
};

}  // namespace rvde
