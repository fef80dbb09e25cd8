#pragma once

// A user who enters one model of the sample catalogue at the line form as a newcomer would: its defaults,
// an ordinary size and a location, and for a mull or an added mull what it joins. The model sweeps start
// from here.

#include <cstdlib>
#include <fstream>

#include "drawing/window_drawing.h"
#include "journeys/line_form_journey.h"
#include "option_controls/line_workspace.h"
#include "option_text/option_text.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "support/project_folders.h"

namespace rvde {

/// The first column of the catalogue's first block.
inline std::vector<std::string> sampleModels() {
  std::vector<std::string> models;
  std::ifstream catalogue(sourceFolder() / "sample" / "kxwin.txt");
  for (std::string line; std::getline(catalogue, line) && !line.empty();) {
    if (!line.starts_with("#") && !line.starts_with("fmodelno"))
      models.push_back(line.substr(0, line.find(' ')));
  }
  return models;
}

/// Whether RVDE_WHOLE_SWEEP=all asks for the whole of a sweep, which is too long for every test run.
inline bool sweepsWhole() {
  const char* wanted = std::getenv("RVDE_WHOLE_SWEEP");
  return wanted != nullptr && std::string_view(wanted) == "all";
}

/// A model number as a test's name has it.
inline std::string testNameOf(const std::string& model) {
  return replaceAll(model, "/", "_");
}

struct Size {
  std::string width;
  std::string height;
};

inline Size ordinarySize(const Row& model) {
  const std::string kind = model[kxwin::fclass];
  if (model[kxwin::fmodelno] == "3310T") return {"35 3/8", "75 3/4"};
  if (kind == "PDOOR")
    return {model[kxwin::fglass] == 2 ? "72" : model[kxwin::fglass] == 3 ? "108" : "144", "80"};
  if (kind == "ENTRY") return {"36", "80"};
  if (kind == "SBAY") return {"96", "48"};
  if (kind == "RMULL" || kind == "COMTB") return {"60", "48"};
  if (model[kxwin::fglass] == 3) return {"72", "48"};
  if (kind == "PCASE" || kind == "SINGLEH" || kind == "DOUBLEH") return {"30", "48"};
  return {"42", "24"};
}

/// A framed window or door, a special shape and a glass unit are drawn. A hinged door, an added mull, trim
/// and screen handling are none of these, so their picture stays empty.
inline bool isDrawn(const Row& model) {
  return !sameAsOneOf(model[kxwin::fclass], {"ENTRY", "EXTRA"});
}

/// What the user sees of a line: on paper, and beside the drawing.
struct Appearance {
  Decimal price;
  std::string text;
  std::string summary;
  size_t shapes = 0;

  friend bool operator==(const Appearance&, const Appearance&) = default;
};

inline Appearance appearanceOf(const OpenOrder& order, const Row& line) {
  return {line[fretail], comwinoptl(order, line), comoewinopts(order, line),
          drawWindow(order.tables(), line, DrawingStyle::inPrint()).shapes.size()};
}

inline std::ostream& operator<<(std::ostream& out, const Appearance& shown) {
  return out << shown.price << " | " << shown.text << " | " << shown.summary << " | " << shown.shapes
             << " shapes";
}

class ModelEntry : public LineFormJourney {
 protected:
  ModelEntry(std::string number, sample::Kind kind)
      : LineFormJourney(kind),
        number_(std::move(number)),
        model(*desk.session.reference(kxwin::table).find(kxwin::FMODELNO, number_)) {}

  /// Agrees to every message and leaves every dialog, down to the line form or the program's end.
  void passInterruptions() {
    for (int interruption = 0; !user.hasEnded(); ++interruption) {
      ASSERT_LT(interruption, 500) << user.frontForm();
      if (const std::optional<Message> message = user.message()) {
        EXPECT_NE(message->title, "Program Error") << message->text;
        told += message->text + "\n";
        user.pressInMessage(forms::Key::Enter);
      } else if (user.has(entry::kModel)) {
        return;
      } else if (user.frontForm().ends_with("Manufacturing Size Restriction")) {
        user.click("Accept");
      } else {
        user.closeWindow();
      }
    }
  }

  void fillIfOffered(std::string_view field, std::string_view text) {
    if (user.canUse(field)) user.fill(field, text);
    passInterruptions();
  }

  /// A plain mull has no default models.
  void chooseUnits(std::string_view unitModel) {
    for (const char* list : {"optFmodelno1", "optFmodelno2"}) {
      user.pick(list, unitModel);
      passInterruptions();
    }
  }

  /// An added mull joins two lines of the order.
  void enterTheJoinedWindows() {
    for (int window = 0; window < 2; ++window) {
      enterWindow("3010", "36", "60", "HALL");
      passInterruptions();
    }
    user.press(forms::Key::F7);
  }

  void joinTheWindows() {
    user.fill("spnFromItem", "1");
    user.fill("spnToItem", "2");
    passInterruptions();
  }

  /// A mull joins windows of its own product line: casements for the casement mull.
  static std::string unitsOfMull(const Row& mull) {
    if (mull[kxwin::fmodelno] == "RMULL") return "3410";
    return mull[kxwin::fline] == "QARN1" ? "1010" : "3010";
  }

  /// In the line form, which stays open.
  Row enterWithDefaults() {
    open();
    if (number_ == "ADDMULL") enterTheJoinedWindows();
    return enterLine(model);
  }

  /// Another line, of any model but an added mull, in the line form that is open.
  Row enterLine(const Row& entered) {
    const std::string number = trim(entered[kxwin::fmodelno]);
    if (!user.text(entry::kModel).empty()) user.press(forms::Key::F7);
    passInterruptions();
    fillIfOffered(entry::kModel, number);
    fillIfOffered(entry::kWidth, ordinarySize(entered).width);
    fillIfOffered(entry::kHeight, ordinarySize(entered).height);
    fillIfOffered(entry::kLocation, "HALL");
    if (user.focused() == entry::kUnits) user.press(forms::Key::Tab);
    passInterruptions();
    if (entered[kxwin::fclass] == "RMULL") chooseUnits(unitsOfMull(entered));
    if (number == "ADDMULL") joinTheWindows();
    return linesByItemNumber(order).back();
  }

  const Drawing& shownPicture() const { return user.the<forms::Canvas>("ovekCAD").drawing(); }

  const std::string number_;
  const Row model;

  /// Every message that the user agreed to.
  std::string told;
};

}  // namespace rvde
