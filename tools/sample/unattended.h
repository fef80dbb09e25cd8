#pragma once

// Prompts for the tools that run the program's routines with nobody in front of them.

#include <fmt/core.h>

#include "platform/base/prompts.h"

namespace rvde::sample {

/// Takes the preset of every question, chooses nothing, and writes each message to standard error.
class Unattended final : public Prompts {
 public:
  Answer show(const Message& message) override {
    fmt::print(stderr, "{}: {}\n", message.title, message.text);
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
  std::optional<std::filesystem::path> chooseFolder(std::string_view, const std::filesystem::path&) override {
    return {};
  }
  std::optional<int> chooseColour(int) override { return {}; }
  std::optional<std::string> choosePrinter() override { return {}; }
  void discardTypeAhead() override {}
  void log(std::string_view) override {}

 private:
  struct Unseen final : Progress {
    void show(std::string_view, int, int) override {}
  };
};

}  // namespace rvde::sample
