#pragma once

#include <string>

#include "platform/base/decimal.h"

namespace rvde {

/// How this user likes to enter, see and print orders.
struct Preferences {
  /// How sizes are typed: 1 fractions, 16 sixteenths, 10 decimals.
  int gnumericentrymode = 1;

  /// Option lists drop open when they get the focus.
  bool gautodrop = false;

  /// The look of the option controls, 0 to 2.
  int g3dcontrols = 0;

  bool gprintpictures = true;
  bool gprinttotalonly = false;
  bool gprintavenfrc = false;
  /// Starts unset, which reads as false: only a user's defaults that say T print the sub-units.
  bool gprintsubunits = false;

  /// The quantity above which a line is questioned: the installation's, and the user's own.
  static constexpr int gseemslikealotsystemsetting = 5;
  Decimal gseemslikealot = gseemslikealotsystemsetting;

  /// Grids are called out as 1 bars or 2 boxes.
  int ggridcallout = 1;

  /// The measure type of new lines: "1 " rough opening, "2 " tip to tip.
  std::string gdefaultmeasuretype = "2 ";
  bool gincludenetaddoninmarkup = true;

  /// The drawing's background, as red + 256 * green + 65536 * blue.
  int gcadbackgroundcolor = 16771289;
  bool g256colors = false;

  /// The spacing of the Queen Anne grid in the drawing.
  int gqagridspacing = 4;

  /// How an option page lays out its prompts, in pixels: the step from one row to the next, and the left
  /// edges of the captions and of the controls. And its colour, as red + 256 * green + 65536 * blue.
  int gcontrollinespacing = 27;
  int glefttextposition = 3;
  int gleftdataposition = 100;
  int gpageframebackcolor = 240 + 256 * 240 + 65536 * 240;

  /// Which of a line's two stored drawings is printed.
  int gcaddrawfield = 2;

  /// How the line form shows the option summary, and whether its pieces run on or take a line each.
  int gshowoptiontextoption = 1;
  bool gwordwrapoeoptions = false;
  bool gshowpricingwindowasdefault = false;
};

}  // namespace rvde
