#pragma once

namespace rvde {

/// Whether a piece of upkeep shows its progress and asks its questions.
enum class Manner { Visible, Silent };

}  // namespace rvde
