#pragma once

// What the size alert says and asks, and what it makes of the answer.

#include <optional>
#include <string>
#include <string_view>

#include "geometry/size_notation.h"
#include "validation/size_proposal.h"

namespace rvde {

/// What is wrong and what will be changed, in paragraphs. It names net sizes.
std::string explanationOf(const SizeProposal& proposal, SizeNotation notation);

/// The overall sizes that the user must type: the proposed sizes or more. The entry of a rough opening stands
/// for a net size half an inch less.
class SizeQuestion {
 public:
  explicit SizeQuestion(const SizeProposal& proposal);

  bool asksWidth() const { return asksWidth_; }
  bool asksHeight() const { return asksHeight_; }

  /// "Enter 18.0000 or greater:". Empty when nothing is asked.
  std::string prompt() const;

  /// The net size that the entries stand for, in which an empty entry is 0. Nothing when one is too small.
  std::optional<FrameSize> answer(std::string_view width, std::string_view height) const;

  /// What to say when there is no answer.
  std::string refusal() const;

 private:
  FrameSize proposed_;
  Decimal allowance_;
  bool asksWidth_;
  bool asksHeight_;
  bool isSingleWindow_;
};

}  // namespace rvde
