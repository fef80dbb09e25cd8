#pragma once

#include <functional>

#include "platform/os/programs.h"

namespace rvde {

/// Starts nothing, and remembers what it was asked to start; what it runs and waits for it may run for real.
class RecordedPrograms final : public Programs {
 public:
  StartResult start(const ProgramCall& call) override { return note(calls, call); }
  StartResult run(const ProgramCall& call) override {
    const StartResult noted = note(calls, call);
    return runsForReal && noted ? SystemPrograms().run(call) : noted;
  }
  StartResult openDocument(const std::filesystem::path& document) override {
    if (onDocument) onDocument(document);
    return note(documents, document);
  }
  StartResult openAddress(std::string_view address) override { return note(addresses, address); }

  std::vector<ProgramCall> calls;
  std::vector<std::filesystem::path> documents;
  std::vector<std::string> addresses;

  /// When it is not empty, every request fails with it.
  std::string problem;

  /// Whether `run` starts the program, as for the repair tool that is built beside the tests.
  bool runsForReal = false;

  /// What happens meanwhile elsewhere, while the program waits for a document to be shown.
  std::function<void(const std::filesystem::path&)> onDocument;

 private:
  StartResult note(auto& list, const auto& request) {
    list.emplace_back(request);
    return {problem};
  }
};

}  // namespace rvde
