/*
 * Works out the text of each screen-order field from a unit and its line, without changing either
 * row. Much hangs on the model number's characters by place: the first two steer the sixteenth
 * taken off, the second also the colour side and the door rules, the fourth whether there is a
 * screen. The size functions come first, because the screen run passes their results on to
 * spreaderBar, whose height limit then sees the reduced height. The order of the header's columns
 * must match the order in which the run fills its fields.
 */
#include "purchasing/screen_order_fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "geometry/size_notation.h"
#include "platform/base/text.h"
#include "purchasing/supplier_file.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

constexpr Decimal kSixteenth = 0.0625;

bool isOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  return std::ranges::find(codes, code) != codes.end();
}

/// The first two characters of the line's finish code, and the next two.
struct FinishCodes {
  std::string outside;
  std::string inside;
};

// The code is trimmed before it is cut, so "WHBR" gives "WH" outside and "BR" inside, and a code
// of two characters or fewer leaves the inside empty.
FinishCodes finishCodesOf(const Row& line) {
  const std::string code = upper(trim(line[faccy]));
  return {code.substr(0, std::min<size_t>(2, code.size())), code.size() > 2 ? code.substr(2, 2) : ""};
}

// Four codes name a different colour on each side: "MW" is white inside and bronze outside, "BW"
// white and black, "MA" adobe and bronze, "BA" adobe and black. An empty answer sends screenColour
// on to the line's screen colour.
std::string colourOfInside(std::string_view code) {
  if (isOneOf(code, {"WH", "BW", "MW"})) return "WHITE";
  if (isOneOf(code, {"AD", "BA", "MA"})) return "ADOBE";
  if (code == "AL") return "ALMOND";
  if (isOneOf(code, {"BR", "ZS", "MV"})) return "BRONZE";
  if (isOneOf(code, {"KS", "BC", "BK"})) return "BLACK";
  return "";
}

std::string colourOfOutside(std::string_view code) {
  if (code == "WH") return "WHITE";
  if (code == "AD") return "ADOBE";
  if (code == "AL") return "ALMOND";
  if (isOneOf(code, {"BR", "ZS", "MV", "MW", "MA"})) return "BRONZE";
  if (isOneOf(code, {"KS", "BC", "BK", "BW", "BA"})) return "BLACK";
  return "";
}

// The last resort of screenColour: an unknown code ends as white here, so the colour field is
// never empty.
std::string colourOfScreen(std::string_view code) {
  if (code == "WH") return "WHITE";
  if (code == "AD") return "ADOBE";
  if (code == "AL") return "ALMOND";
  if (isOneOf(code, {"ZS", "BR", "MV"})) return "BRONZE";
  if (isOneOf(code, {"KS", "BC", "BK"})) return "BLACK";
  return "WHITE";
}

bool liftsWith(std::string_view screenCode) {
  const std::string code = trim(screenCode);
  // "P" and "S" lift as well, though meshType does not give them "ULTRA VUE".
  return code.empty() || occursIn(code, "HVYLW2PS");
}

bool isHungOrSlider(std::string_view modelClass) {
  return modelClass == "SINGLEH" || modelClass == "SSLIDER" || modelClass == "DOUBLEH" ||
         modelClass == "DHSLIDE";
}

std::string plainType(std::string_view modelClass, const Row& line, const Row& unit) {
  const std::string productLine = trim(line[fline]);
  // "TEVR2" makes a five of single-hung and slider screens only: its double-hung stays "DH", while
  // "QARN6" gives "DH5".
  const bool five = productLine == "TEVR2" || productLine == "QARN6";
  if (modelClass == "SINGLEH") return five ? "SH5" : "SH";
  if (modelClass == "DOUBLEH" || modelClass == "DHSLIDE") return productLine == "QARN6" ? "DH5" : "DH";
  if (modelClass == "SSLIDER") return five ? "SL5" : "SL";
  if (modelClass == "PCASE") return "CSMT";
  if (modelClass == "PAWNG") return "AWN";
  if (modelClass != "PDOOR") return "";
  // The exterior code is read in its exact case: a lower-case "bk" has always meant the narrow frame.
  const std::string accessory = trim(unit[faccy]);
  const std::string outside = accessory.substr(0, std::min<size_t>(2, accessory.size()));
  const std::string code = trim(unit[fscreen]);
  std::string type = "PD600";
  // This test comes before the "H" and "X" codes, so an outside of "BC" with code "H" is still
  // "PD1350".
  if (outside == "bk" || outside == "BC" || code == "E" || code == "W")
    type = "PD1350";
  else if (code == "H" || code == "X")
    type = "PD1580";
  return line[fcoastal] ? type + "SS" : type;
}

std::string halfOrSpacer(const Row& unit, Decimal width, Decimal height) {
  // Width and height count only for opening "2". Any other opening takes the spacer size plus 1.5,
  // so 30 becomes 31.5.
  if (trim(unit[fopening]) != "2") return screenSizeText(unit[fspcsize] + Decimal(1.5));
  const Decimal size = trim(unit[forientn]) == "O" ? height : width;
  return screenSizeText(kes1j(size, 2));
}

}  // namespace

std::string screenOrderHeader() {
  return "PO#,PODate,DateNeeded,PoLine#,JobName,W/O#,Qty,WinMod,Width,Height,PullOrientation,ScreenType,"
         "ScreenColor,MeshType,Comments,SpreaderBar,BatchID,Route,Customer";
}

SupplierFileName screenOrderName(ScreenFile file, std::string_view plantCode, Date today, int attempt) {
  const std::string base = std::string(trim(plantCode) == "VLM" ? "QV" : "QW") +
                           fmt::format("{:02}{:02}{:02}", today.month(), today.day(), today.year() % 100);
  const std::string n = std::to_string(attempt);
  switch (file) {
    case ScreenFile::Installed:
      // The first installed file has no number in its name but "-0" in its order number; the
      // second is "-1" in both.
      return {attempt == 0 ? "I" + base + ".csv" : "I" + base + "-" + n + ".csv", "I" + base + "-" + n};
    case ScreenFile::Boxed:
      // From the second attempt on, the number stands directly before the word, as in
      // "QV122126-1BOXED.csv".
      return {attempt == 0 ? base + "-BOXED.csv" : base + "-" + n + "BOXED.csv", base + "-" + n + "BOXED"};
    case ScreenFile::PatioDoor:
      break;
  }
  return {attempt == 0 ? base + "-PD.csv" : base + "-" + n + "PD.csv", base + "-" + n + "PD"};
}

// Place must be at least 1, since the character is read at place - 1.
char modelChar(std::string_view model, size_t place) {
  return model.size() >= place ? model[place - 1] : ' ';
}

bool hasScreenDigit(std::string_view model) {
  const char digit = modelChar(model, 4);
  // A model shorter than four characters gives a blank, which is below '1', so it has no screen.
  return digit >= '1' && digit <= '9';
}

bool takesOneScreen(std::string_view model) {
  return model.starts_with("4622") || model.starts_with("4722");
}

Decimal vendorScreenWidth(std::string_view model, Decimal width) {
  return modelChar(model, 2) == '1' ? width - kSixteenth : width;
}

Decimal vendorScreenHeight(std::string_view model, Decimal height) {
  // Either test is enough, and the sixteenth comes off once. A "41" model loses it on both sides:
  // 36 by 60 becomes 35.9375 by 59.9375.
  return modelChar(model, 1) == '4' || modelChar(model, 2) == '2' ? height - kSixteenth : height;
}

std::string screenType(std::string_view modelClass, const Row& line, const Row& unit) {
  const std::string type = plainType(modelClass, line, unit);
  const std::string model = trim(unit[fmodelno]);
  // Three things must agree: a lifting code, a hung or slider class, and a model that does not
  // begin with "2". A "SINGLEH" of line "QARN6" then becomes "SH5LIFT".
  const bool lift = liftsWith(unit[fscreen]) && isHungOrSlider(modelClass) && !model.starts_with("2");
  return lift ? type + "LIFT" : type;
}

std::string screenColour(const Row& line) {
  const FinishCodes codes = finishCodesOf(line);
  const std::string model = trim(line[fmodelno]);
  const bool insideDecides = modelChar(model, 2) == '4' || modelChar(model, 2) == '5';
  std::string code = insideDecides ? codes.inside : codes.outside;
  // "NO" hands the choice to the frame colour: finish "NOBR" with frame colour "WH", on a model
  // whose outside decides, gives "WHITE". An empty code is not replaced and falls through to the
  // screen colour.
  if (code == "NO") code = upper(trim(line[fcolor]));
  const std::string colour = insideDecides ? colourOfInside(code) : colourOfOutside(code);
  return colour.empty() ? colourOfScreen(upper(trim(line[fscreenclr]))) : colour;
}

std::string meshType(std::string_view screenCode) {
  const std::string code = trim(screenCode);
  if (code.empty() || occursIn(code, "HVYLW2")) return "ULTRA VUE";
  if (code == "P") return "PET MESH";
  return "CHARCOAL FIBER";
}

std::string spreaderBar(const Row& line, const Row& unit, Decimal width, Decimal height, int pass,
                        SpreaderRule rule) {
  const std::string model = trim(unit[fmodelno]);
  const std::string code = trim(unit[fscreen]);
  // This comes before the rules by model, so a one-screen unit with code "F" or "V" gets a size
  // here and not "XO" or "OX".
  if ((code == "F" || code == "V") && takesOneScreen(model)) return halfOrSpacer(unit, width, height);
  if (model.size() >= 4 && model.substr(1, 3) == "842") {
    if (rule == SpreaderRule::AluminiumOrder) return line[foperate] == 1 ? "XO" : "OX";
    return pass == 1 ? "XO" : "OX";
  }
  const bool door = modelChar(model, 2) == '8';
  // The screen run passes the vendor's height: a "48" door of 80 comes in as 79.9375 and gets no
  // bar by height, only by one of the four codes.
  if (!door || !((code.size() == 1 && occursIn(code, "EWHX")) || height >= Decimal(80))) return "";
  const std::string vent = trim(unit[fventopn]);
  if (vent == "R" || vent == "1") return "OX";
  if (vent == "L" || vent == "2") return "XO";
  return "";
}

std::string screenBatchId(Date batchDate, int batch, int bin, std::string_view model) {
  const std::string day =
      batchDate.isBlank() ? "  /  " : fmt::format("{:02}/{:02}", batchDate.month(), batchDate.day());
  std::string id = day + " - " + std::to_string(batch) + " - #" + std::to_string(bin);
  const std::string middle = model.size() >= 4 ? std::string(model.substr(1, 3)) : "";
  if (middle == "132" || middle == "842" || middle == "843") id += ".1";
  return id;
}

}  // namespace rvde
