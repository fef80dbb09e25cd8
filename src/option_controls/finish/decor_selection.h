#pragma once

#include <string>
#include <string_view>

#include "option_controls/prompt.h"

namespace rvde {

/// What the decor dialog shows, and how each choice in it bears on the others. The row stays as it is until
/// `accept`.
///
/// The inside can only repeat the outside paint. A sliding sash has its screen outside and a crank window
/// inside, so at most one of the two screen groups shows, and they share one selection.
class DecorSelection {
 public:
  struct ScreenGroup {
    bool shown = false;
    bool black = false;
    bool offersBronze = true;
    bool offersBlack = true;
  };
  enum class InsideList { Hidden, Advice, Open };

  /// `row` is a line or an accessory line. An outside paint that is no longer offered is reported, and gives
  /// way to none.
  DecorSelection(const OpenOrder& order, Row& row, std::string_view outside, std::string_view inside);

  const ChoiceList& outsideChoices() const { return outsideChoices_; }
  const ChoiceList& insideChoices() const { return insideChoices_; }
  const std::string& outside() const { return outside_; }
  const std::string& inside() const { return inside_; }
  InsideList insideList() const { return insideList_; }
  const ScreenGroup& outsideScreen() const { return outsideScreen_; }
  const ScreenGroup& insideScreen() const { return insideScreen_; }

  void chooseOutside(std::string code);
  void chooseInside(std::string code);
  void chooseScreen(bool black);

  /// No paint and no screen colour. The next new line starts without a screen colour, accepted or not.
  void clearAll();

  void accept();

 private:
  void listOutsidePaints();
  void dropDiscontinuedPaint();
  std::string nameOf(std::string_view code, std::string_view ifUnknown) const;
  void chooseOutsideScreen();
  void refreshoptiongroup1(bool painted);
  void refreshcmbcolorin();
  void refreshoptiongroup2();
  bool hasInsideScreen() const;
  bool isCrankSeries() const;
  /// The door series 38 and 48 and the SM mulls, by the model number's start; the 68 doors are not among
  /// them.
  bool isPatioDoorBySeries() const;

  const OpenOrder& order_;
  Row& row_;
  const bool isLine_;
  const std::string model_;
  const bool someUnitOperates_;

  /// The codes chosen before the change that is being worked on.
  std::string previousOutside_;
  std::string previousInside_;

  std::string outside_;
  std::string inside_;
  std::string screen_;

  /// The line's own screen colour, which an inside change can take away.
  std::string lineScreen_;

  ChoiceList outsideChoices_;
  ChoiceList insideChoices_;
  InsideList insideList_ = InsideList::Hidden;
  ScreenGroup outsideScreen_;
  ScreenGroup insideScreen_;
};

}  // namespace rvde
