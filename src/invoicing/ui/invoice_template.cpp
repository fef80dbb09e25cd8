/*
 * Edits how invoices are sent to a dealer, either in the dealer's master template or in the copy
 * held by one pending invoice. Values travel from the caller's row into TemplateValues, on to the
 * boxes, and back the same way on saving. The channel code is kept beside the boxes and decides
 * which entries are required. The caller's table and row are worked on in place: saving commits
 * the table when it is buffered, and cancelling reverts it. A pending invoice can also write its
 * values to the master or take the master's values.
 */
#include "invoicing/ui/invoice_template.h"

#include <fmt/core.h>

#include "documents/acknowledgement_settings.h"
#include "orders/acknowledgement_channels.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/programs.h"
#include "platform/tables/table.h"
#include "schema/send_templates.h"
#include "session/session.h"
#include "widgets/send_channel_boxes.h"

namespace rvde {
namespace {

using namespace forms;
using namespace contemp;

constexpr std::string_view kTitle = "Dealer Invoice Template";

/// The example that the text-number help shows.
constexpr TextSetting kTextNumberExample{"gtextnumberexample", "5550100123@mms.carrier.example"};

// The code is a sum with one decimal place for each channel: 1 for email, 10 for fax and 100 for
// text. Email with fax is 11, and all three together are 111.
struct Refusal {
  int code;
  std::string_view text;
};

// Fax and text together, like no channel at all, are stored as they stand.
constexpr Refusal kRefusals[] = {
    {1, "You must enter at least one email address."},
    {10, "You must enter at least one fax number."},
    {100, "You must enter at least one text number."},
    {11, "You must enter at least one email address and one fax number."},
    {101, "You must enter at least one email address and one text number."},
    {111,
     "You must enter at least one email address, one fax number and one text number when selecting "
     "\"All\" as the Invoice delivery method."},
};

/// The eight values that a template holds, as the dialog edits them.
struct TemplateValues {
  int code = 0;
  std::string to;
  std::string cc;
  std::string bc;
  std::string subject;
  std::string body;
  std::string faxes;
  std::string texts;

  // The order of these values must match the order of the members, as they are filled by position;
  // most are strings, so a swap would still compile. Only the subject loses its trailing blanks.
  static TemplateValues of(const Row& row) {
    return {row[fconaction],       row[fto],   row[fcc],        row[fbc],
            trimRight(row[fsubj]), row[fbody], row[ffaxnumber], row[ftxtnumber]};
  }

  // Sets the fields of the row and no more. The dealer number is not among them, so a new row
  // needs it set separately, and the commit is left to the caller.
  void writeTo(Row& row) const {
    row.set(fconaction, code);
    row.set(fto, to);
    row.set(fcc, cc);
    row.set(fbc, bc);
    row.set(fsubj, subject);
    row.set(fbody, body);
    row.set(ffaxnumber, faxes);
    row.set(ftxtnumber, texts);
  }
};

class InvoiceTemplateForm : public Form {
 public:
  InvoiceTemplateForm(Session& session, Table& table, Row& row, bool pending)
      : Form(session.caption(titleOf(row, pending))),
        session_(session),
        table_(table),
        row_(row),
        pending_(pending) {
    layOut(Column{
        Group{"Invoice Send Methods", Across{channels_.email, channels_.fax, channels_.text}},
        Fields{
            {"\"Send To\" Email Address ( One email address per line )", channels_.to},
            {"\"Cc:\" Email Address ( One email address per line ) ( Optional )", channels_.cc},
            {"\"Bc:\" Email Address ( One email address per line ) ( Optional )", channels_.bc},
            {"Email Subject Line ( Optional. If blank KTR will assign a default subject line to the Email )",
             channels_.subject},
            {"Email Body Text ( Optional. If blank KTR will assign a default body text to the Email )",
             channels_.body},
            {"Fax # ( One fax number per line )", channels_.faxes},
            {"Text # ( One text number per line )", Across{channels_.texts, help_}}},
        Across{updateMaster_, updateAll_, reset_}, Buttons{save_, cancel_}});
    for (MemoBox* box :
         {&channels_.to, &channels_.cc, &channels_.bc, &channels_.body, &channels_.faxes, &channels_.texts})
      box->lines(2);
    // These three act between a pending invoice and its master, so they are hidden when the master
    // itself is being edited.
    updateMaster_.visible(pending);
    updateAll_.visible(pending);
    reset_.visible(pending);
    for (CheckBox* box : {&channels_.email, &channels_.fax, &channels_.text})
      box->onChange([this] { changeChannels(); });
    help_.onRun([this] { explainTextNumbers(); });
    reset_.onRun([this] { resetToMaster(); });
    save_.accessKey('S').primary().onRun([this] { saveAndExit(); });
    cancel_.cancels().onRun([this] { cancelAndExit(); });
    // Mends: closed by its close box, the dialog would leave its unchecked values pending in the caller's
    // table for the caller's next commit; it leaves as Cancel does, as Esc does.
    key(
        Key::Escape, [this] { cancelAndExit(); }, HalfTyped::Ignore);
    onCloseRequest([this] { cancelAndExit(); });
    // Loading comes last, after the boxes are laid out and their handlers attached.
    load(TemplateValues::of(row));
  }

  bool updatesAll() const { return updatesAll_; }

 private:
  // The invoice and work order numbers are fields of the pending table, so they are read only
  // after the early return for a master template.
  static std::string titleOf(const Row& row, bool pending) {
    if (!pending) return "Dealer Invoice Template - " + trim(row[fdealerno]);
    return fmt::format("Pending Invoice Method of Delivery - {} - {} / {}", trim(row[fdealerno]),
                       trim(row[pendinv::finvno]), trim(row[pendinv::fwkorderno]));
  }

  // The code is set first and applied last, so the channel boxes are shown for the loaded code
  // once all the texts are in.
  void load(const TemplateValues& values) {
    code_ = values.code;
    channels_.to.setText(values.to);
    channels_.cc.setText(values.cc);
    channels_.bc.setText(values.bc);
    channels_.subject.setText(values.subject);
    channels_.body.setText(values.body);
    channels_.faxes.setText(values.faxes);
    channels_.texts.setText(values.texts);
    applyCode();
  }

  TemplateValues edited() const {
    return {code_,
            channels_.to.text(),
            channels_.cc.text(),
            channels_.bc.text(),
            channels_.subject.text(),
            channels_.body.text(),
            channels_.faxes.text(),
            channels_.texts.text()};
  }

  void applyCode() { channels_.show(code_); }

  // The ticks are turned into a code first, and the widgets are then shown from that code, which
  // keeps code_ the single source for checking and saving.
  void changeChannels() {
    code_ = channels_.chosenCode();
    applyCode();
  }

  // One missing entry is enough to refuse, but the message belongs to the whole code. With code
  // 11, an address filled in and no fax number, the text still names both. A code that is not in
  // the table passes without any check.
  std::optional<std::string_view> refusal() const {
    const bool noTo = isBlank(channels_.to.text());
    const bool noFax = isBlank(channels_.faxes.text());
    const bool noText = isBlank(channels_.texts.text());
    for (const Refusal& each : kRefusals) {
      if (each.code != code_) continue;
      const bool refused = (hasChannel(code_, channel::kEmail) && noTo) ||
                           (hasChannel(code_, channel::kFax) && noFax) ||
                           (hasChannel(code_, channel::kText) && noText);
      if (refused) return each.text;
    }
    return std::nullopt;
  }

  /// The dealer's own row of `invtemp`, which is the edited table itself for a master template.
  bool updateMasterTemplate(const TemplateValues& values) {
    // Holds the master table open for as long as the reference below uses it. It stays empty when
    // the caller's table is already the master.
    std::optional<Table> opened;
    Table& masters = pending_ ? opened.emplace(session_.open(invtemp::table)) : table_;
    // The lookup uses the dealer number at its padded field width, not the trimmed form used in
    // titles.
    std::optional<Row> master = masters.find(FDEALERNO, row_.padded(fdealerno));
    if (!master) {
      master = masters.append();
      // A new row gets its dealer number here because writeTo does not supply it; without it the
      // next lookup would not find this template.
      master->set(fdealerno, row_[fdealerno]);
    }
    values.writeTo(*master);
    // An unbuffered table has nothing to commit and counts as stored. In a buffered one only this
    // row is committed.
    return !masters.isBuffered() || masters.commit(*master);
  }

  [[nodiscard]] bool save() {
    // The check comes before anything is written, so a refusal leaves both the row and the master
    // as they were and keeps the dialog open.
    if (const std::optional<std::string_view> refused = refusal()) {
      session_.prompts().tell(std::string(kTitle), std::string(*refused), Icon::None);
      return false;
    }
    const TemplateValues values = edited();
    // The master is stored ahead of the caller's row. If that fails, the function returns before
    // row_ is changed.
    if (updateMaster_.isChecked() && !updateMasterTemplate(values)) return notStored();
    updatesAll_ = updateAll_.isChecked();
    values.writeTo(row_);
    if (table_.isBuffered() && !table_.commit()) return notStored();
    return true;
  }

  // Mends: a template whose commit failed would close as if it were stored; it is told, and the dialog stays.
  bool notStored() {
    session_.prompts().tell(std::string(kTitle), "The template was not stored.", Icon::Stop);
    return false;
  }

  void saveAndExit() {
    if (save()) accept();
  }

  // Reverting drops what is still uncommitted in the caller's table, including master values that
  // a reset has copied into the row. An unbuffered table is left alone.
  void cancelAndExit() {
    if (table_.isBuffered()) table_.revert();
    close();
  }

  /// The pending invoice takes its dealer's master values, or makes the master from its own.
  void resetToMaster() {
    const Table masters = session_.open(invtemp::table);
    if (const std::optional<Row> master = masters.find(FDEALERNO, row_.padded(fdealerno))) {
      // The master's values go into the row but are not committed here; Save or Cancel settles
      // them later.
      TemplateValues::of(*master).writeTo(row_);
    } else if (session_.prompts().confirm(
                   "Invoice Template",
                   "Cannot locate a template for " + upper(trim(row_[fdealerno])) +
                       "\r\rDo you want to create one using the selections for this Import "
                       "File?",
                   Answer::Yes, Icon::None)) {
      // The new master is made only once the pending invoice's own values have passed the check
      // and been stored.
      if (save()) static_cast<void>(updateMasterTemplate(edited()));
    }
    // The boxes are refilled from the row in each case, so they show what it now holds, and typing
    // that was not saved is replaced.
    load(TemplateValues::of(row_));
  }

  void explainTextNumbers() {
    const std::string page = session_.settings()[kCarrierLookupPage];
    const std::string text = fmt::format(
        "The text number is actually a Cellular Provide Gateway and must be in the following format:\r\r"
        "CellPhoneNumber@CellularProviderGateway\r\r{}\r\r"
        "The total length of the text can only be 160 characters, so it is recommended that you use the "
        "default text subject line and body.\r\rTo determine the Cellular Provider Gateway, go to the "
        "website "
        "shown below and enter the cell number, then click \"Search\". It will provide you with the \"MMS "
        "Gateway Address\".Copy this gateway address and paste it as the \"Text #\" for sending the "
        "Invoice.\r\r{}\r\rDo you want to go to the gateway lookup site now?\r",
        session_.settings()[kTextNumberExample], page);
    if (!session_.prompts().confirm("Text Message Invoice", text, Answer::Yes, Icon::None)) return;
    const StartResult opened = session_.programs().openAddress(page);
    // A page that cannot be opened is only logged; the dialog carries on.
    if (!opened) session_.prompts().log(opened.problem);
  }

  Session& session_;
  // The table and row belong to the caller and must outlive the form, which writes to them
  // directly.
  Table& table_;
  Row& row_;
  bool pending_;
  int code_ = 0;
  bool updatesAll_ = false;
  SendChannelBoxes channels_;
  Button help_{"?"};
  CheckBox updateMaster_{"Update the Dealer Master Invoice Template"};
  CheckBox updateAll_{"Update all pending Invoice's for this dealer"};
  Button reset_{"Reset to Dealer Master Invoice Template"};
  Button save_{"Save & Exit"};
  Button cancel_{"Cancel & Exit"};
};

}  // namespace

// Any table name other than PENDINV, in whatever case, opens the form for a master template. The
// answer tells the caller that the values are wanted for the dealer's other pending invoices as
// well; the form does not change those itself.
bool dealerinvoicetemplate(Session& session, Table& table, Row& row, std::string_view templateTable) {
  InvoiceTemplateForm form(session, table, row, sameTextAnyCase(templateTable, "PENDINV"));
  form.run();
  return form.updatesAll();
}

}  // namespace rvde
