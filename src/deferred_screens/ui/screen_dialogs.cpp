/*
 * Three small dialogs, each run by a free function that builds the form, waits for it to close and
 * reads the answer from it. The date and posting dialogs keep their answer inside until then. The
 * list picker instead writes into the caller's `ShipListPick` all the while, so changes made there
 * remain after a cancel, and its returned text only tells how it ended.
 */
#include "deferred_screens/ui/screen_dialogs.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/paths.h"
#include "schema/kxdlr.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

/// Two blanks before "or", as the plant has always read it.
constexpr std::string_view kPickerTitle = "Open Delivery Route List  or Manifest";

class ShipListPicker : public Form {
 public:
  // `pick` is kept by reference and must outlive the form. Its kind and chosen list are both the
  // starting values and the place for the answer.
  ShipListPicker(const Session& session, int mode, ShipListPick& pick)
      : Form(session.caption("Delivery")), session_(session), mode_(mode), pick_(pick) {
    staysOnTop();
    layOut(Column{
        Heading{std::string(kPickerTitle)},
        Fields{{"", kind_},
               {fileCaption_, files_},
               {"Delivery Route: ", route_},
               {"Delivery Date: ", date_},
               {"Delivery  #: ", number_}},
        Across{Fields{{"Dealer Number:", dealers_}},
               Element{"( \"ALL\" for all dealers. )", TextStyle::Hint}},
        Across{Fields{{"Thru Reqrd Date:", through_}},
               Element{"( Blank for all required dates. )", TextStyle::Hint}},
        Element{"rvship2b", TextStyle::Hint},
        Buttons{open_, cancel_},
    });
    kind_.across().named("List Kind");
    // Set before the handlers below are attached, so the starting kind does not count as a pick by
    // the user.
    kind_.setChoice(static_cast<int>(pick_.kind));
    kind_.choiceTooltip(1, "Display only Shipping List's.").choiceTooltip(2, "Display only Manifest's.");
    // Manifests can be chosen in mode 3 only.
    kind_.enableChoice(2, mode_ == 3);
    kind_.onChange([this] { changeKind(); });
    // Picking the kind already chosen is a pick too: in mode 1 it is what opens the dealer and date.
    kind_.onClick([this] { changeKind(); });
    files_.named("Route Number").tooltip("Select the Shipping List or Manifiest you want to open.");
    files_.onFocusLost([this] { decode(); });
    onActivated([this] { decode(); });
    for (TextBox* shown : {&route_, &date_, &number_}) shown->readOnly(true);
    dealers_.named("Dealer Number").setRows(dealerRows());
    through_.named("Thru Reqrd Date");
    open_.primary().tooltip("Open the Shipping List or Manifest.").onRun([this] { openList(); });
    // Cancel clears the chosen name and answers "CANCEL"; the window's close box answers with a
    // blank text and leaves the name standing.
    cancel_.cancels().tooltip("Cancel, and return to the Shipping List/Manifest window.").onRun([this] {
      pick_.chosen.gshipname.clear();
      result_ = "CANCEL";
      close();
    });
    onCloseRequest([this] {
      result_.clear();
      close();
    });
    // Mode 4 comes with a date limit of its own, which `decode` then keeps. The other modes start
    // blank, and this must happen before `buildFileList` decodes the first name.
    if (mode_ != 4) {
      pick_.chosen.gdealerno.clear();
      pick_.chosen.gcompldate = {};
    }
    enableByMode();
    buildFileList();
  }

  std::string result() const { return result_; }

 private:
  TextRows dealerRows() const {
    TextRows rows{{"ALL"}};
    for (const Row& dealer : session_.table(kxdlr::table).rows())
      rows.push_back({trim(dealer[kxdlr::fdealerno])});
    return rows;
  }

  // Mode 2 opens both fields, mode 3 neither, and mode 4 the date alone. Mode 1 opens both once
  // the route list is picked and closes them again if that pick is undone.
  void enableByMode() {
    // In mode 1 the dealer and date wait until the user picks "Route List" himself.
    const bool askDealer = mode_ == 2 || (mode_ == 1 && routeListPicked_);
    dealers_.enabled(askDealer);
    through_.enabled(askDealer || mode_ == 4);
  }

  void buildFileList() {
    TextRows rows;
    for (const std::string& name : shipListNames(session_, pick_.kind)) rows.push_back({name});
    files_.setRows(rows);
    // `shipListNames` gives at least one entry, so `front` is valid here. A blank first entry
    // means the folder has no list of this kind, and a name remembered from before is dropped.
    if (rows.front().front().empty()) pick_.chosen.gshipname.clear();
    files_.setText(pick_.chosen.gshipname);
    decode();
  }

  /// No list chosen blanks only what the dialog shows: the file, day and text of the last one chosen stay.
  void decode() {
    if (isBlank(files_.text())) {
      pick_.chosen.gshipname.clear();
      pick_.chosen.gdeliverystr1.clear();
      pick_.chosen.gdeliverystr2.clear();
      pick_.chosen.gdeliverystr3.clear();
    } else {
      // Replaces the whole choice, dealer included. The present date limit is handed in and
      // survives in mode 4; in the other modes the list's first row overrides it, if there is one.
      pick_.chosen = decodeShipList(session_, files_.text(), mode_ == 4, pick_.chosen.gcompldate);
    }
    route_.setText(pick_.chosen.gdeliverystr1);
    date_.setText(pick_.chosen.gdeliverystr2);
    number_.setText(pick_.chosen.gdeliverystr3);
    // Also runs when no list is chosen, and then shows the dealer and date limit that were there
    // before.
    dealers_.setText(pick_.chosen.gdealerno);
    through_.setDate(pick_.chosen.gcompldate);
  }

  void changeKind() {
    // Anything but the second button counts as the route list.
    pick_.kind = kind_.choice() == 2 ? ShipListKind::Manifest : ShipListKind::RouteList;
    const bool manifest = pick_.kind == ShipListKind::Manifest;
    routeListPicked_ = !manifest;
    setCaption(manifest ? " Open Manifest " : " Open Route List ");
    fileCaption_.setText(manifest ? "Manifest Number:" : "Route Number:");
    // Must follow the setting of `routeListPicked_`, which decides in mode 1 whether the dealer
    // and date open.
    enableByMode();
    buildFileList();
  }

  // What stands in the two fields wins over what `decode` read from the list.
  void openList() {
    pick_.chosen.gdealerno = dealers_.text();
    pick_.chosen.gcompldate = through_.date();
    if (mode_ == 1) {
      // "ALL" counts as a dealer, but a blank date is refused in mode 1 in spite of the hint
      // beside it. The dialog stays open after the message.
      if (isBlank(pick_.chosen.gdealerno) || pick_.chosen.gcompldate.isBlank()) {
        session_.prompts().tell(" Sorry!", "Both the Dealer Number &\rRequired Date must be\rcompleted.\r\r",
                                Icon::Warning);
        return;
      }
      // Mode 1 answers with a blank text, so its outcome is found only in `pick`; the other modes
      // return the name itself.
      result_.clear();
    } else {
      result_ = pick_.chosen.gshipname;
    }
    accept();
  }

  const Session& session_;
  const int mode_;
  ShipListPick& pick_;
  std::string result_;
  // Stays false until the user clicks, even when the dialog starts on the route list.
  bool routeListPicked_ = false;
  RadioGroup kind_{"Route List", "Manifest"};
  Label fileCaption_{"Route Number:"};
  DropDown files_;
  TextBox route_;
  TextBox date_;
  TextBox number_;
  DropDown dealers_;
  DateBox through_;
  Button open_{"Open"};
  Button cancel_{"Cancel"};
};

class DateDialog : public Form {
 public:
  DateDialog(const Session& session, std::string_view caption)
      : Form(isBlank(caption) ? " Enter Date" : std::string(caption)) {
    staysOnTop();
    // Leaves the two buttons as the ways out that the form offers, and Cancel blanks the date
    // before closing.
    withoutCloseBox();
    const bool late = beginsWith(caption, "Completed Not Shipped");
    layOut(Column{Fields{{"Date", date_}}, note_, Element{"comgetdate1", TextStyle::Hint},
                  Buttons{ok_, cancel_}});
    // The note is only shown for captions that begin this way. The date is returned as entered,
    // without the extra hours being added to it.
    note_.visible(late);
    date_.named("Date");
    ok_.primary().onRun([this] { accept(); });
    cancel_.cancels().onRun([this] {
      date_.setDate({});
      close();
    });
    static_cast<void>(session);
  }

  Date date() const { return date_.date(); }

 private:
  DateBox date_;
  Label note_{"*DATE includes next day up to 3:59:59AM", TextStyle::Hint};
  Button ok_{"Ok"};
  Button cancel_{"Cancel"};
};

class PostingChoice : public Form {
 public:
  PostingChoice(const Session& session, std::string_view whoCalled, std::string_view callingValue)
      : Form("Form1"), session_(session) {
    staysOnTop();
    layOut(Column{
        Across{Fields{{whoCalled == "PO" ? "Screen PO File Name" : "Shipping Route", value_}}, browse_},
        choices_,
        Buttons{accept_, cancel_},
    });
    value_.named("Value").setText(trim(callingValue));
    // Starts on the first choice, so accepting at once answers 1.
    choices_.named("Posting").setChoice(1);
    browse_.onRun([this] { browse(); });
    accept_.primary().onRun([this] {
      answer_ = choices_.choice();
      accept();
    });
    cancel_.cancels().onRun([this] {
      answer_ = 0;
      close();
    });
    // The close box answers like Cancel. Choices count from 1, so 0 cannot be mistaken for one of
    // them.
    onCloseRequest([this] {
      answer_ = 0;
      close();
    });
  }

  int answer() const { return answer_; }

 private:
  void browse() {
    // Begins in a folder below the program's current directory, so where it opens depends on how
    // the program was started.
    const std::optional<std::filesystem::path> file =
        session_.prompts().chooseFile({.title = "Screen PO File",
                                       .start = std::filesystem::current_path() / "IGUPO",
                                       .extensions = {"csv"}});
    // Takes the file's name without its folder; when no file is chosen the field keeps its text.
    if (file) value_.setText(textOfPath(file->filename()));
  }

  const Session& session_;
  // 0 for no posting, otherwise 1 to 4 in the order of the choices below, so reordering their
  // texts changes what callers receive.
  int answer_ = 0;
  TextBox value_;
  Button browse_{"Browse"};
  RadioGroup choices_{"Post Only to Checked Line Items - Even if an entry already exists",
                      "Post Only if the Line Item has a posted entry",
                      "Post Only if the Line Item has NO posted entry",
                      "Post to ALL Line Items even if an entry is already posted."};
  Button accept_{"Accept"};
  Button cancel_{"Cancel"};
};

}  // namespace

// How the form was closed is told by the text alone: "CANCEL", blank, or the chosen list's name.
std::string rvship2b(const Session& session, int mode, ShipListPick& pick) {
  ShipListPicker picker(session, mode, pick);
  picker.run();
  return picker.result();
}

Date comgetdate1(const Session& session, std::string_view caption) {
  DateDialog dialog(session, caption);
  // A blank date comes back after Cancel and also when Ok is pressed on an empty field; the caller
  // cannot tell the two apart.
  return dialog.run() ? dialog.date() : Date{};
}

int comdefscrnaction(const Session& session, std::string_view whoCalled, std::string_view callingValue) {
  PostingChoice dialog(session, whoCalled, callingValue);
  dialog.run();
  return dialog.answer();
}

}  // namespace rvde
