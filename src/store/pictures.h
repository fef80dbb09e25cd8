#pragma once

#include "session/installation.h"

namespace rvde {

/// Working copies of this workstation's pictures and logos.
struct PictureChoices {
  /// A scaling other than "in proportion" becomes "stretched", and an unknown border none.
  explicit PictureChoices(const Installation& installation);

  ImageChoice homePicture;
  ImageChoice homeLogo;
  ImageChoice orderLogo;
  ImageChoice smallOrderLogo;
};

/// Stores all four in the local configuration and makes them the run's. When a path does not fit its field
/// the user is told and nothing changes. Throws TableError.
[[nodiscard]] bool savePictures(Session& session, const PictureChoices& choices);

}  // namespace rvde
