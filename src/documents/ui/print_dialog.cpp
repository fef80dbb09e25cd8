/*
 * Shows the print dialog of an order and turns the user's answers into a PrintChoice. The chosen
 * destination drives the form: a table gives the state of the address, body and hard copy
 * controls, and applyDestination puts it into effect whenever the destination changes or gets the
 * focus back. The option boxes write into the answers and follow rules by which one box can hold
 * another ticked. File name, address and body live in the order's OrderOutput, so edits to them
 * reach the order directly and are not part of the returned choice. OK and the acknowledgement
 * button end the dialog with a destination; leaving it otherwise gives Cancelled.
 */
#include "documents/ui/print_dialog.h"

#include <fmt/core.h>

#include "documents/ui/advanced_email.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_output.h"
#include "session/preferences.h"

namespace rvde {
namespace {

using namespace forms;
using enum PrintDestination;

// Hidden takes the control off the form; Disabled leaves it in view but out of use.
enum class Offer { Hidden, Disabled, Enabled };

/// What the dialog shows for one destination.
struct DestinationState {
  // The letter pressed with Alt to choose the destination, or '\0' for none.
  char accessKey;
  Offer address;
  // Also governs the button for advanced e-mail options.
  Offer body;
  Offer hardCopy;
  // The tick given each time the destination is applied, replacing what the user had set before.
  bool hardCopyTicked;
  std::string_view hardCopyCaption;
};

constexpr std::string_view kWhileSending = "Print a \"Hard Copy\" while sending via Email";

/// In the order of the destinations.
constexpr DestinationState kStates[] = {
    {'P', Offer::Disabled, Offer::Disabled, Offer::Disabled, false, kWhileSending},
    {'S', Offer::Disabled, Offer::Disabled, Offer::Enabled, false,
     "Print a \"Hard Copy\" before previewing."},
    {'F', Offer::Enabled, Offer::Disabled, Offer::Enabled, true, "Print a \"Hard Copy\" before saving file."},
    {'X', Offer::Hidden, Offer::Hidden, Offer::Hidden, false, kWhileSending},
    {'\0', Offer::Enabled, Offer::Enabled, Offer::Enabled, false, kWhileSending},
    {'E', Offer::Hidden, Offer::Hidden, Offer::Enabled, true, kWhileSending},
};

// A hidden control is disabled as well, since only Enabled passes the second test.
void offer(Control& control, Offer state) {
  control.setVisible(state != Offer::Hidden);
  control.setEnabled(state == Offer::Enabled);
}

// The database part, with its dash, is added only when a data folder is selected.
std::string captionFor(const OpenOrder& order) {
  const Session& session = order.session();
  const std::string& database = session.installation().gdatadirsel;
  return session.caption(fmt::format(" Print {} {}{}", properCase(order.gdoctype()), order.number(),
                                     database.empty() ? "" : " - " + properCase(database)));
}

class PrintDialog : public Form {
 public:
  PrintDialog(const OpenOrder& order, OrderDocument document);

  PrintChoice ask();

 private:
  void arrange();
  void setUpDestinations();
  void setUpBoxes();
  void setUpButtons();
  void setUpWaysBack();
  void applyDestination();
  void applyBoxRules();
  void holdUnderNarrowerBoxes(bool amountsHeld);
  void confirm();
  void sendAcknowledgement();

  bool hasMailClient() const;
  std::filesystem::path iconFile(std::string_view name) const;
  void showIcons();
  // True only for a work order in a plant database; the packing slip and the acknowledgement
  // button depend on it.
  bool isPlantWorkOrder() const { return order_.session().database().gplantdatabase && order_.isWorkOrder(); }
  Prompts& prompts() const { return order_.session().prompts(); }

  const OpenOrder& order_;
  const bool forDeferredScreens_;
  // Declared before the controls, because several of them are bound to its fields.
  PrintChoice choice_;

  // The captions stand in the order of PrintDestination from Printer, 1, to EmailClient, 6. The
  // place is cast straight to that enum and, less one, indexes kStates, so all three must change
  // together.
  RadioGroup destinations_{"Printer", "Screen", "PDF File", "Export", "Web Mail", "Email Client"};

  Panel boxes_;
  CheckBox noNotes_{" Do not print notes."};
  // Gets its caption in setUpBoxes, where the user's preference is known.
  CheckBox otherImages_;
  CheckBox noAmounts_{" Do not print amounts"};
  CheckBox totalOnly_{" Print Total & Taxes only"};
  CheckBox noRatings_{" Do not print NFRC values"};
  CheckBox averagesOnly_{" Print only NFRC Weighted Ave."};
  CheckBox noSubUnits_{" Do not print \"Sub-Unit\" information on Mull, T-Bar & Bay/Bow models"};
  CheckBox packingSlip_{" Print Pack Slip - ( Delivery Notes and No Pricing )"};

  Panel exports_;
  // The place chosen here is cast to ExportKind in ask(), so the captions must keep the order of
  // that enum.
  RadioGroup exportKinds_{"Thumb Drive or other remote data location (can be on the local computer)",
                          "Excel Spreadsheet File (Version 5.0 - .xls)",
                          "Comma-Delimited Text (CSV)",
                          "Tab-Delimited Text",
                          "HTML (simple HyperText Markup Language formatted file)",
                          "Text (unformatted and undelimited)",
                          "Data Interchange Format (DIF)",
                          "Symbolic Link Format (SYLK)",
                          "Text File Suitable for EDT Emailing or Data Transfer"};

  CheckBox hardCopy_;
  TextBox address_;
  MemoBox body_;
  Button advanced_{"Advanced Email Options"};
  Button send_{"Send Acknowledgement"};
  Button ok_{"[F8]   OK"};
  // The plant's own caption, stop and all.
  Button cancel_{"[F12]   .Cancel"};
};

// The order of the calls matters: the controls are laid out and bound first, the boxes then take
// the user's preferences, and applyDestination comes last because it works from the ticks set by
// then.
PrintDialog::PrintDialog(const OpenOrder& order, OrderDocument document)
    : Form(captionFor(order)),
      order_(order),
      forDeferredScreens_(document == OrderDocument::DeferredScreens) {
  order.output().gconfirmationfax = false;
  // Set before any binding to the file name, so the PDF box opens with the proposed name. It
  // replaces a name left from an earlier run, and Cancel does not bring that one back.
  order.output().gorderfilename = orderFileStem(order, document);
  withoutCloseBox();
  staysOnTop();
  arrange();
  setUpDestinations();
  setUpBoxes();
  setUpButtons();
  setUpWaysBack();
  applyDestination();
}

// By the time run() succeeds, lprintdest holds the chosen destination or SendAcknowledgement. A
// failed run overwrites it with Cancelled, which also skips the export kind; that stays None for
// every destination but Export. The third export kind, for example, is returned as the ExportKind
// of value 3.
PrintChoice PrintDialog::ask() {
  if (!run()) choice_.lprintdest = Cancelled;
  if (choice_.lprintdest == Export) choice_.lexportdest = static_cast<ExportKind>(exportKinds_.choice());
  return choice_;
}

void PrintDialog::arrange() {
  // The option boxes and the export kinds share the space beside the destinations;
  // applyDestination shows at most one of the two panels.
  boxes_.layOut(Group{"Options:", Column{noNotes_, otherImages_, noAmounts_, totalOnly_, noRatings_,
                                         averagesOnly_, noSubUnits_, packingSlip_}});
  exports_.layOut(Group{"Select the \"Export\" destination.", exportKinds_});
  layOut(Column{
      Across{Width{170, Group{"Destination:", destinations_}}, Grow{Column{boxes_, exports_}}},
      hardCopy_,
      Fields{{"Send To Email Address:", address_}, {"Email Body:", body_}},
      Space{},
      Buttons{advanced_, send_, Space{}, ok_, cancel_},
  });
  setSize(760, 560);
  exportKinds_.named("Export kind");
  body_.lines(4).bind(order_.output().gemailbody);
  hardCopy_.bind(choice_.locprintbeforeemail);
}

void PrintDialog::setUpDestinations() {
  // Without a mail client set up, the last destination cannot be chosen.
  destinations_.named("Destination").enableChoice(static_cast<int>(EmailClient), hasMailClient());
  showIcons();
  destinations_.onChange([this] { applyDestination(); }).onFocusGained([this] { applyDestination(); });
  // Places count from 1 and the table from 0: place 4 reads kStates[3], so Alt+X chooses Export.
  for (int place = 1; place <= std::ssize(kStates); ++place) {
    const char letter = kStates[place - 1].accessKey;
    if (letter == '\0') continue;
    // The place is captured by value, since the handler runs long after the loop has ended.
    key(alt(letter), [this, place] {
      destinations_.focus();
      destinations_.userChose(place);
    });
  }
}

void PrintDialog::setUpBoxes() {
  const Preferences& user = order_.session().preferences();
  PrintAnswers& answers = choice_.answers;
  // The preference counts for quotes alone. On a work order this box is hidden, and a tick in it
  // would hold the amounts box ticked with no way for the user to release it.
  answers.lprinttotalonly = order_.isQuote() && user.gprinttotalonly;
  answers.lprintavenfrconly = user.gprintavenfrc;
  // The preference says what to print and the answer what to leave out, hence the negation.
  answers.ldonotprintsubunits = !user.gprintsubunits;

  const auto applyRules = [this] { applyBoxRules(); };
  noNotes_.bind(answers.ldonotprintworkordernotes);
  otherImages_.bind(answers.ldonotprintimages);
  // A tick asks for the opposite of the user's preference: with pictures normally printed it
  // leaves the images out, otherwise it puts them in. The answer's value therefore has meaning
  // only together with gprintpictures.
  otherImages_.setCaption(user.gprintpictures ? " Do not print window images" : " Print window images");
  noAmounts_.bind(answers.ldonotprintamounts);
  totalOnly_.bind(answers.lprinttotalonly).visible(order_.isQuote()).onChange(applyRules);
  noRatings_.bind(answers.ldonotprintnfrc);
  averagesOnly_.bind(answers.lprintavenfrconly).onChange(applyRules);
  noSubUnits_.bind(answers.ldonotprintsubunits);
  // The amounts box follows the slip both ways. Ticking the slip ticks it, and the rules then lock
  // it; clearing the slip clears it, unless the box for total and taxes holds it ticked.
  packingSlip_.bind(answers.lprintpackingslip).visible(isPlantWorkOrder()).onChange([this] {
    noAmounts_.setChecked(packingSlip_.isChecked());
    applyBoxRules();
  });
  applyBoxRules();
}

/// Shift+Tab, Left and Up lead back from the first option box and from the first export kind to the chosen
/// destination, whose state is then applied again, and from OK under Export to the chosen kind.
void PrintDialog::setUpWaysBack() {
  // Captures nothing and is copied into the handlers, which outlive this method.
  const auto leadsBack = [](KeyStroke stroke) {
    return stroke == Key::Left || stroke == Key::Up || stroke == shift(Key::Tab);
  };
  noNotes_.onKey([this, leadsBack](KeyStroke stroke) {
    if (!leadsBack(stroke)) return false;
    destinations_.enter();
    return true;
  });
  exportKinds_.onKey([this, leadsBack](KeyStroke stroke) {
    // Left and Up lead out only from the first kind, so further down the list they keep their
    // usual use. Shift+Tab leads out from any kind.
    const bool onFirst = exportKinds_.choice() <= 1;
    if (stroke != shift(Key::Tab) && !(onFirst && leadsBack(stroke))) return false;
    destinations_.enter();
    return true;
  });
  ok_.onKey([this, leadsBack](KeyStroke stroke) {
    // For other destinations the export kinds are hidden, so OK leaves the key to its normal
    // handling.
    if (destinations_.choice() != static_cast<int>(Export) || !leadsBack(stroke)) return false;
    exportKinds_.enter();
    return true;
  });
}

void PrintDialog::setUpButtons() {
  advanced_.accessKey('A').onRun([this] {
    advancedemail(order_);
    refresh();
  });
  // Offered only to a login whose authority is exactly "SUPER", and only for a plant's work order.
  send_.visible(isPlantWorkOrder() && order_.session().login().gauthority == "SUPER");
  send_.onRun([this] { sendAcknowledgement(); });
  ok_.key(Key::F8).accessKey('O').primary().onRun([this] { confirm(); });
  cancel_.key(Key::F12).accessKey('C').cancels().onRun([this] { close(); });
}

void PrintDialog::applyDestination() {
  // For deferred screens, Export and the two mail destinations, 4 to 6, fall back to Printer. This
  // comes before the choice is read, so the table row and lprintdest below agree with what the
  // group shows.
  if (forDeferredScreens_ && destinations_.choice() >= static_cast<int>(Export)) {
    destinations_.setChoice(static_cast<int>(Printer));
  }
  const auto destination = static_cast<PrintDestination>(destinations_.choice());
  const DestinationState& state = kStates[destinations_.choice() - 1];
  choice_.lprintdest = destination;

  boxes_.setVisible(destination != Export && !forDeferredScreens_);
  // A new destination frees every box, and only the narrower boxes 3A and 4A hold theirs again: box 3 is
  // free under a ticked packing slip until the slip is ticked or cleared anew.
  for (CheckBox* box : {&noNotes_, &otherImages_, &noAmounts_, &totalOnly_, &noRatings_, &averagesOnly_,
                        &noSubUnits_, &packingSlip_}) {
    box->setEnabled(true);
  }
  holdUnderNarrowerBoxes(totalOnly_.isChecked());
  exports_.setVisible(destination == Export);
  // Leaving Export puts the kind back to the first, so a later return to Export does not start
  // from an old selection.
  if (destination != Export) exportKinds_.setChoice(1);

  offer(hardCopy_, state.hardCopy);
  hardCopy_.setCaption(std::string(state.hardCopyCaption));
  // Applying a destination sets the tick anew, even when the focus merely comes back to the same
  // one. PDF File and Email Client start ticked.
  hardCopy_.setChecked(state.hardCopyTicked);

  OrderOutput& output = order_.output();
  offer(address_, state.address);
  address_.setCaption(destination == PdfFile ? "Save as \"PDF\" named:" : "Send To Email Address:");
  // One box serves two fields: the file name for a PDF, the e-mail address otherwise. Binding it
  // again with each destination keeps a typed file name out of the address and the reverse.
  address_.bind(destination == PdfFile ? output.gorderfilename : output.gsessionemailaddress);
  offer(body_, state.body);
  offer(advanced_, state.body);
}

/// A narrower box holds its wider one ticked.
void PrintDialog::applyBoxRules() {
  holdUnderNarrowerBoxes(totalOnly_.isChecked() || packingSlip_.isChecked());
}

// Holding ticks a box and locks it; releasing only unlocks it. After total and taxes is ticked and
// cleared again, the amounts box is free but still ticked.
void PrintDialog::holdUnderNarrowerBoxes(bool amountsHeld) {
  const auto hold = [](CheckBox& box, bool held) {
    if (held) box.setChecked(true);
    box.setEnabled(!held);
  };
  hold(noAmounts_, amountsHeld);
  hold(noRatings_, averagesOnly_.isChecked());
}

// Only Web Mail needs an address here. When it is blank the dialog stays open with the focus in
// the address box, so the user can fill it in and press OK again.
void PrintDialog::confirm() {
  if (choice_.lprintdest != WebMail || !isBlank(order_.output().gsessionemailaddress)) return accept();
  prompts().tell("Send Email", "You must enter an Email Address before emailing can occur.\r");
  address_.focus();
}

void PrintDialog::sendAcknowledgement() {
  if (!hasMailClient()) {
    return prompts().tell("Email Client",
                          "You must select an Email Client Program before using this option. Go to \"Setup - "
                          "Users - Email Setup\" and select a client",
                          Icon::None);
  }
  const Row& header = order_.header();
  // Any one of the three marks on the order counts as an earlier delivery. It changes the question
  // and the icon but does not prevent sending again.
  const bool delivered = header[fprinted] || header[ffaxdoc] || header[ffaxcom];
  const char* question =
      delivered
          ? "It appears that a Send Acknowledgement Session has already been completed.\r\r"
            "Would you like to send this Acknowledgement again?"
          : "This will begin a Send Acknowledgement Session and deliver the acknowledgement for this order "
            "via all send methods setup in the Acknowledgment Confirmation Template.\r\r"
            "Is this what you want do?\r";
  if (!prompts().confirm("Send Acknowledgement", question, Answer::Yes,
                         delivered ? Icon::Stop : Icon::Information)) {
    return;
  }
  // This destination has no radio button, so it is written over the selected one just before the
  // dialog closes.
  choice_.lprintdest = SendAcknowledgement;
  accept();
}

/// An icon of the installation's Images folder; none where the file is not there.
std::filesystem::path PrintDialog::iconFile(std::string_view name) const {
  // With an empty name the path would be the Images folder itself, not an icon.
  if (name.empty()) return {};
  const std::filesystem::path file =
      order_.session().installation().programPicture(fmt::format("Images\\{}", name));
  return fileExists(file) ? file : std::filesystem::path();
}

/// Each destination's icon, and the Email Client's that of the mail client set up: none for any other.
void PrintDialog::showIcons() {
  static constexpr std::string_view kIcons[] = {"printer.ico", "screen.ico", "pdf_icon.ico", "flash-disk.ico",
                                                "emailbox.ico"};
  // Covers the five fixed icons, places 1 to 5; the sixth place depends on the user's mail client
  // and is set below.
  for (int place = 1; place <= std::ssize(kIcons); ++place) {
    destinations_.picture(place, iconFile(kIcons[place - 1]));
  }
  // Brought to capitals without outer blanks, so " Outlook" in the settings still finds
  // outlook.ico.
  const std::string client = upper(trim(order_.session().login().mail.gemclient));
  const std::string_view clientIcon = beginsWith(client, "OUTLOOK")   ? "outlook.ico"
                                      : beginsWith(client, "THUNDER") ? "thunderbird.ico"
                                                                      : "";
  destinations_.picture(static_cast<int>(EmailClient), iconFile(clientIcon));
}

// Any text counts as a client unless it is blank or contains "NONE" in any case: "None" gives
// false and "THUNDER" gives true. A client without an icon of its own still counts.
bool PrintDialog::hasMailClient() const {
  const std::string& client = order_.session().login().mail.gemclient;
  return !isBlank(client) && !containsAnyCase(client, "NONE");
}

}  // namespace

PrintChoice comprtrptsetup02(const OpenOrder& order, OrderDocument document) {
  return PrintDialog(order, document).ask();
}

}  // namespace rvde
