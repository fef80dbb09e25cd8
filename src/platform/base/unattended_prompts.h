#pragma once

// Prompts for a run with nobody at the screen: a run from the command line, or a tool that works the
// program's routines. Each message goes to standard error, nothing is chosen, and questions are answered by
// one rule for the whole run.

#include <fmt/core.h>

#include <memory>

#include "platform/base/prompts.h"

namespace rvde {

class UnattendedPrompts final : public Prompts {
 public:
  enum class Answers {
    /// Each question's preset, or Ok: the run goes on as a user who accepts every default would.
    Presets,
    /// No, to every question that is more than a message: nobody agrees to anything, such as trying a
    /// failed store again.
    No,
  };

  /// Log lines go to standard error too when `showsLog`.
  explicit UnattendedPrompts(Answers answers, bool showsLog = false)
      : answers_(answers), showsLog_(showsLog) {}

  Answer show(const Message& message) override {
    fmt::print(stderr, "{}: {}\n", message.title, message.text);
    if (answers_ == Answers::No) return message.choices == Choices::Ok ? Answer::Ok : Answer::No;
    return message.preset.value_or(Answer::Ok);
  }
  std::optional<std::string> askText(std::string_view, std::string_view, std::string_view) override {
    return {};
  }
  void notice(std::string_view) override {}
  void clearNotice() override {}
  void waitWithNotice(std::string_view, Decimal) override {}
  std::unique_ptr<Progress> startProgress(std::string_view) override { return std::make_unique<Unseen>(); }
  std::optional<std::filesystem::path> chooseFile(const FileRequest&) override { return {}; }
  using Prompts::chooseFolder;
  std::optional<std::filesystem::path> chooseFolder(const FolderRequest&) override { return {}; }
  std::optional<int> chooseColour(int) override { return {}; }
  std::optional<std::string> choosePrinter() override { return {}; }
  void discardTypeAhead() override {}
  void log(std::string_view line) override {
    if (showsLog_) fmt::print(stderr, "{}\n", line);
  }

 private:
  struct Unseen final : Progress {
    void show(std::string_view, int, int) override {}
  };

  const Answers answers_;
  const bool showsLog_;
};

}  // namespace rvde
