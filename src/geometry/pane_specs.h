#pragma once

// The panes of an insulated unit. A pane's spec reads "30-270N" or "T-31-CL": whether it is tempered, its
// strength, and its coating or glass type. An empty spec means no pane.

#include <optional>
#include <string>
#include <string_view>

namespace rvde {

struct PaneSpec {
  bool tempered = false;
  int strength = 0;
  std::string code;

  /// Nothing for an empty spec. A tempered pane of strength 30 reads as 31, which is how it is made.
  static std::optional<PaneSpec> read(std::string_view text);
  std::string text() const;
};

/// What was ordered for one lite. Codes are trimmed.
struct LiteOptions {
  std::string glassType;
  std::string rowLowE;
  std::string liteLowE;
  std::string override;
  std::string package;
  int panes = 2;
  bool tempered = false;
  int rowStrength = 0;

  /// The least strength that the lite's area allows.
  int minimumStrength = 22;
};

/// What the glass line builds for it. Where the options name no glass that is made, the specs are empty.
struct LitePanes {
  int strength = 0;
  std::string outer;
  std::string middle;
  std::string inner;

  friend bool operator==(const LitePanes&, const LitePanes&) = default;
};

LitePanes panesFor(const LiteOptions& options);

}  // namespace rvde
