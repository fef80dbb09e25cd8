#pragma once

namespace rvde {

/// Each is true until its alert has been shown, so that an order shows it once. The size controls arm the
/// size and pricing alerts again for each line.
struct OneTimeAlerts {
  bool gbaybownopricing = true;
  bool gnotinpricebook = true;
  bool gbaybowunderoversized = true;
  bool gfailednormalpricecheck = true;
  bool gfirstpricingalert = true;
  bool gneverprompted = true;
  bool gpromptunderoversized = true;
  bool gfirstpriceincreaseadvisory = true;
  bool gpatiodoorpricingalert = true;

  /// Lets the alerts that depend on a line's size be shown again.
  void armSizeAlerts() {
    gpromptunderoversized = gpatiodoorpricingalert = gfailednormalpricecheck = true;
    gbaybowunderoversized = gbaybownopricing = gnotinpricebook = true;
  }
};

}  // namespace rvde
