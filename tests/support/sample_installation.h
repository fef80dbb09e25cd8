#pragma once

#include <filesystem>
#include <string_view>

#include "platform/tables/table.h"
#include "sample/installation.h"
#include "support/project_folders.h"

namespace rvde {

/// A test's own copy of a sample installation, removed when the test is done with it. sample/ shows its rows.
class SampleInstallation {
 public:
  explicit SampleInstallation(sample::Kind kind = sample::Kind::Dealer);

  /// The drive root: it holds KTR, and for a plant also ZIRUZ and EDT/HOLD.
  const std::filesystem::path& root() const { return root_.path(); }
  std::filesystem::path folder() const { return root_ / "KTR"; }
  std::filesystem::path dataDirectory() const { return folder() / "DATA"; }

  Table open(const TableDefinition& definition, const OpenOptions& options = {}) const;

 private:
  ScratchFolder root_;
};

/// The Key Code of the samples that tests copy. rvde-sample draws one for each installation; the tests' own
/// copies are given this one.
inline constexpr std::string_view kSampleKeyCode = "sashlock7";

/// The drive root of the sample that all tests copy, for those that only read. It is made on first use, and
/// again when rvde-sample or a file of sample/ has changed.
std::filesystem::path masterSample(sample::Kind kind = sample::Kind::Dealer);

}  // namespace rvde
