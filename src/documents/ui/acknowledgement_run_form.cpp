// The plant's screen for acknowledging the pending work orders in bulk.

#include <fmt/core.h>

#include <set>

#include "documents/acknowledgement_run.h"
#include "documents/acknowledgement_settings.h"
#include "documents/ui/confirmation_runs.h"
#include "documents/ui/confirmation_template.h"
#include "documents/ui/print_run.h"
#include "drawing/window_images.h"
#include "orders/acknowledgement_channels.h"
#include "orders/pending_acknowledgement.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/conversions.h"
#include "platform/forms/forms.h"
#include "platform/tables/table_error.h"
#include "schema/acknowledgement_tables.h"
#include "schema/order_layouts.h"
#include "session/commit.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

using namespace forms;
namespace pending = pendconf;

constexpr Colour kScheduledColour{255, 0, 0};
// Counted from zero: "Sel", "EDT" and "Pri" come before "Dealer #". It must follow the order of
// the columns in setUpGrid.
constexpr int kDealerColumn = 3;
constexpr std::string_view kRunTitle = "Process Acknowledgements";
constexpr std::string_view kTableInUse =
    "The Pending Acknowledgements Table is currently openned in an \"Exclusive\" state which prevent any "
    "others from accessing it. This normally occurs when a user is processiong Acknowledgements for "
    "delivery.\r\rOnce the \"Exclusive\" state has terminated, you will be able to open and view the "
    "Pending Acknowledgements Table.\r";

/// The run sends from the acknowledgement mailbox alone, so it starts with no order and no mail account.
void clearOrderAndMailSettings(const Session& session) {
  // These values belong to the session, not to the form, so they stay cleared after the form
  // closes. beginProcessing calls emailserversetup before anything is sent.
  session.work().gactiveworkordernumber.clear();
  MailSettings& mail = session.login().mail;
  mail.gsmtp.clear();
  mail.gsmtpport.clear();
  mail.gusername2.clear();
  mail.gpassword2.clear();
  mail.gproxyport.clear();
}

// The tag is not owned. The form reads through the pointer whenever it lists the rows, so the tag
// must outlive the form, as the schema's own tags do.
struct SortOrder {
  const Tag* tag;
  std::string_view caption;
};

// Works directly on the pending table. Filters, sorting and the date boxes only change a few
// members, and showRows then reads the table afresh through shownRows. The run and the posting
// take their rows from shownRows too, so a row hidden by the filter is left out of both, even when
// it is ticked.
class AcknowledgementRunForm : public Form {
 public:
  // It counts as a look from an order only when both the dealer and the order are given; one alone
  // opens the form as a normal run. The header values are brought up to date before the first
  // listing, because sorting and the date filter use the pending table's copies.
  AcknowledgementRunForm(const OrderTables& tables, std::string_view dealer, std::string_view order)
      : Form(tables.session().caption("Process Pending Acknowledgements")),
        tables_(tables),
        session_(tables.session()),
        rows_(acknowledgementTable(session_, pendconf::table)),
        viewing_(!isBlank(dealer) && !isBlank(order)) {
    staysOnTop();
    updatewomdata();
    // Mends: clearing the stored ticks for a look from an order would drop the choice that another desk is
    // making for its run, and showing them would have the post without processing clear orders that this user
    // never chose; such a look opens with nothing chosen and keeps its own choice on this screen.
    if (!viewing_) clearChoices();
    layOut(Column{Across{mode_, Fields{{"From", from_}, {"Thru", thru_}}},
                  Across{Fields{{"Add W/O #", addOrder_}}, failedOnly_}, sortCaption_, Grow{grid_},
                  Buttons{begin_, postWithout_, cancel_}});
    setUpGrid();
    // Set before the handlers are attached, so opening the form does not go through changeMode.
    // The date boxes are therefore disabled by hand below, to match the first mode.
    mode_.setChoice(1);
    from_.enabled(false);
    thru_.enabled(false);
    mode_.onChange([this] { changeMode(); });
    from_.onEntered([this] { leaveDate(); });
    thru_.onEntered([this] { leaveDate(); });
    failedOnly_.onChange([this] { showFailedOnly(); });
    addOrder_.onEntered([this] { addByNumber(); });
    begin_.key(Key::F6).primary().onRun([this] { beginProcessing(); });
    postWithout_.onRun([this] { postWithoutProcessing(); });
    cancel_.key(Key::F12).cancels().onRun([this] { close(); });
    closeOnEscape();
    // Received EDT orders on show leave no room for the run.
    onActivated([this] {
      // Tested whenever the form is activated, not just at opening, so it also closes when the
      // user comes back to it after EDT orders were put on show.
      if (session_.work().gviewedt) close();
    });
    showRows();
    if (viewing_) {
      begin_.enabled(false);
      // The index joins dealer and order, so both parts are padded to their field widths to match
      // it. If the order is not pending, the grid keeps its own current row.
      if (auto row = rows_.find(pending::DEALERWKO,
                                pending::fdealerno.padded(dealer) + pending::fwkorderno.padded(order)))
        grid_.setCurrentRow(*row);
    }
    cancel_.focus();
  }

 private:
  void updatewomdata() {
    // The rows are collected before any is changed, because several of the fields set here are
    // also sort keys of this table.
    for (Row row : rows_.rows(pending::FWKORDERNO).toVector()) {
      const std::optional<Row> header = tables_.header(trim(row[pending::fwkorderno]));
      // A pending row whose order is not found keeps the values it had.
      if (!header) continue;
      row.set(pending::fpriority, (*header)[fpriority]);
      row.set(pending::fclaimno, (*header)[fclaimno]);
      row.set(pending::forddate, (*header)[forddate]);
      row.set(pending::fcompldate, (*header)[fcompldate]);
      row.set(pending::feshpdate, (*header)[feshpdate]);
      row.set(pending::fpono, (*header)[fpono]);
      row.set(pending::fjobname, (*header)[fjobname]);
    }
  }

  /// A look from an order chooses on this screen alone.
  bool isChosen(const Row& row) const {
    // Callers go through isChosen and choose and need not know where the choice is kept: in the
    // table's fselect for a run, in viewChoice_ for a look from an order.
    if (!viewing_) return row[pending::fselect];
    return viewChoice_.contains(keyOf(row));
  }

  // Must stay the counterpart of isChosen. In a look from an order the row itself is not touched,
  // so the ticks that others see do not change.
  void choose(Row& row, bool chosen) {
    if (!viewing_) {
      row.set(pending::fselect, chosen);
    } else if (chosen) {
      viewChoice_.insert(keyOf(row));
    } else {
      viewChoice_.erase(keyOf(row));
    }
  }

  // Padding keeps the joined key unambiguous: without it dealer 12 with order 345 and dealer 123
  // with order 45 would both give 12345.
  static std::string keyOf(const Row& row) {
    return row.padded(pending::fdealerno) + row.padded(pending::fwkorderno);
  }

  void clearChoices() {
    for (Row row : rows_.rows().toVector()) {
      // Only rows that are ticked are written; the others are left untouched.
      if (row[pending::fselect]) row.set(pending::fselect, false);
    }
  }

  /// Ticking the box replaces a date filter with the failed-only test, and clearing it removes every filter.
  void showFailedOnly() {
    // Only the filter is dropped; the dates stay in their boxes. Entering a date again while the
    // box is ticked brings the filter back, and passesFilter then applies both tests.
    dated_ = false;
    showRows();
  }

  // Zero shows as an empty cell, so the statuses that are set stand out; a failure shows as -1.
  static Value blankWhenZero(const Row& row, const IntegerField& field) {
    return row[field] == 0 ? Value(std::string()) : Value(row[field]);
  }

  /// A sending status, which the user may set back by hand; a double click edits the delivery all the same.
  DataColumn statusColumn(std::string heading, const IntegerField& field, int width) {
    // The closure keeps a reference to the field, not a copy, so only fields that outlive the
    // grid, such as the schema's, may be passed.
    return {.heading = std::move(heading),
            .field = field,
            .value = [&field](const Row& row) { return blankWhenZero(row, field); },
            .width = width,
            .editable = true,
            .onDoubleClick = [this](Row&) { editDelivery(); }};
  }

  void setUpGrid() {
    const auto status = [](const IntegerField& field) {
      return [&field](const Row& row) { return blankWhenZero(row, field); };
    };
    // The tag is held by reference and the caption as a view, so both must outlive the grid. The
    // calls below pass schema tags and string literals, which do.
    const auto sorted = [this](const Tag& tag, std::string_view caption) {
      return [this, &tag, caption](Click) { sortBy({&tag, caption}); };
    };
    // Only a double click edits a row's delivery; Enter does not.
    const auto editsDelivery = [this](Row&) { editDelivery(); };
    // "Sel" is bound to no field: it reads through isChosen and stores through choose, so a tick
    // lands in the table or in viewChoice_ according to how the form was opened.
    grid_.named("grdPendingConfirmations")
        .columns({
            {.heading = "Sel",
             .value = [this](const Row& row) { return Value(isChosen(row)); },
             .kind = CellKind::Check,
             .editable = true,
             .store = [this](Row& row, const Value& ticked) { choose(row, asLogical(ticked)); }},
            {.heading = "EDT", .field = pending::fedt},
            {.heading = "Pri", .value = status(pending::fpriority), .width = 3},
            {.heading = "Dealer #",
             .field = pending::fdealerno,
             .onDoubleClick = editsDelivery,
             .onHeadingClick = sorted(pending::DEALERWKO, "Sorted by Dealer # then Work Order #")},
            {.heading = "W/O #",
             .field = pending::fwkorderno,
             .onDoubleClick = editsDelivery,
             .onHeadingClick = sorted(pending::FWKORDERNO, "Sorted by Work Order #")},
            {.heading = "Order Date",
             .field = pending::forddate,
             .onDoubleClick = editsDelivery,
             .onHeadingClick = sorted(pending::FORDDATE, "Sorted by Order Date")},
            {.heading = "Required\rDate",
             .field = pending::fcompldate,
             .onDoubleClick = editsDelivery,
             .onHeadingClick = sorted(pending::FCOMPLDATE, "Sorted by Required Date")},
            {.heading = "Est. Ship\rDate",
             .field = pending::feshpdate,
             .onDoubleClick = editsDelivery,
             .onHeadingClick = sorted(pending::FESHPDATE, "Sorted by Estimated Ship Date")},
            {.heading = "Route",
             .field = pending::fclaimno,
             .onDoubleClick = editsDelivery,
             .onHeadingClick = sorted(pending::FCLAIMNO, "Sorted by Route")},
            {.heading = "PO #",
             .field = pending::fpono,
             .onDoubleClick = editsDelivery,
             .onHeadingClick = sorted(pending::FPONO, "Sorted by PO #")},
            // Narrower than its field, so that the codes and dates beside it are shown whole.
            {.heading = "Job Name",
             .field = pending::fjobname,
             .width = 24,
             .onDoubleClick = editsDelivery,
             .onHeadingClick = sorted(pending::FJOBNAME, "Sorted by Job Name")},
            // As long as "Email/Fax/Text".
            {.heading = "Delivery",
             .field = pending::fstraction,
             .width = 14,
             .onDoubleClick = editsDelivery},
            {.heading = "Ack",
             .value = status(pending::fmakefile),
             .width = 3,
             .onDoubleClick = editsDelivery},
            statusColumn("Email", pending::fsendemail, 5),
            statusColumn("Fax", pending::fsendfax, 3),
            statusColumn("Text", pending::fsendtxt, 4),
        })
        // "Sel" to "Order Date" stay in view when the grid scrolls sideways.
        .frozenColumns(6);
    grid_.rowColours([](const Row& row) {
      // One -1 among the four statuses is enough to mark the row as failed. The marks are
      // independent: a failed row with priority 2 is bold, italic and red.
      const bool failed = row[pending::fmakefile] == -1 || row[pending::fsendemail] == -1 ||
                          row[pending::fsendfax] == -1 || row[pending::fsendtxt] == -1;
      CellColours colours{.bold = failed, .italic = failed};
      if (row[pending::fpriority] == 2) colours.text = kScheduledColour;
      return colours;
    });
    // The heading reacts to a double click alone.
    grid_.column(0).onHeadingClick = [this](Click click) {
      if (click != Click::Double) return;
      grid_.setCurrentColumn(kDealerColumn);
      grid_.focus();
      // With the toggle on, this asks for clearing. Otherwise the flag tells whether the date mode
      // is on.
      setflags(toggle_ ? "F" : mode_.choice() == 2 ? "2" : "");
    };
  }

  /// The pending row's own delivery, and with update-all that of every shown row of its dealer.
  void editDelivery() {
    std::optional<Row> current = grid_.currentRow();
    if (!current) return;
    const bool updateAll = dealerconfirmationtemplate(session_, rows_, *current, TemplateTable::Pendconf);
    // The delivery text is derived from the action code, so it is worked out again after the
    // template may have changed that code, and before the row is copied to others.
    current->set(pending::fstraction, channelText((*current)[pending::fconaction]));
    if (updateAll) {
      // Only rows on show are updated; those of the same dealer that a filter hides keep their old
      // delivery.
      for (Row row : shownRows()) {
        if (!sameText(row[pending::fdealerno], (*current)[pending::fdealerno])) continue;
        for (const Field& field :
             {Field(pending::fconaction), Field(pending::fstraction), Field(pending::fto),
              Field(pending::fcc), Field(pending::fbc), Field(pending::fsubj), Field(pending::fbody),
              Field(pending::ffaxnumber), Field(pending::ftxtnumber)})
          row.copyField(field.name(), *current);
      }
    }
    grid_.refresh();
    // The current row is named again after the refresh, so the user stays on the row that was
    // edited.
    grid_.setCurrentRow(*current);
  }

  // The order and its caption change together here; setting sort_ alone would leave the caption
  // naming another order.
  void sortBy(SortOrder order) {
    sort_ = order;
    sortCaption_.setText(std::string(order.caption));
    showRows();
  }

  bool inDates(const Row& row) const {
    const Date date = row[pending::forddate];
    // Both ends count: a row dated on the From or the Thru date is in. A row without an order date
    // is never in.
    return !date.isBlank() && date.digits() >= from_.date().digits() &&
           date.digits() <= thru_.date().digits();
  }

  // The two filters combine. Neither passes all rows, dates alone keep those in the period,
  // failed-only alone keeps failures of any date, and both together keep failures within the
  // period.
  bool passesFilter(const Row& row) const {
    if (failedOnly_.isChecked()) {
      if (dated_) return inDates(row) && isFailedAcknowledgement(row, 4);
      return isFailedAcknowledgement(row);
    }
    return !dated_ || inDates(row);
  }

  // Reads the table on each call, so rows added or removed since the last listing are taken into
  // account. The order is that of the current sort.
  std::vector<Row> shownRows() const {
    std::vector<Row> shown;
    for (const Row& row : rows_.rows(*sort_.tag).toVector()) {
      if (passesFilter(row)) shown.push_back(row);
    }
    return shown;
  }

  void showRows() { grid_.setRows(shownRows()); }

  /// What a double click on the "Sel" heading chooses or clears, by the mode and the toggle.
  void setflags(std::string_view flag) {
    const bool byDates = mode_.choice() == 2;
    std::vector<Row> shown = shownRows();
    const auto chooseAll = [&](bool datesOnly) {
      // This assigns rather than adds: with datesOnly, a shown row outside the period is cleared
      // even if it was ticked before.
      for (Row& row : shown) choose(row, !datesOnly || inDates(row));
    };
    // In date mode the first double click arrives here as "2" with the toggle off and chooses the
    // rows in the period; the second sends "F" and clears them. In the other mode the first sends
    // an empty flag and chooses all shown rows, and the second clears them.
    if (byDates && !toggle_) {
      toggle_ = true;
      chooseAll(true);
    } else if (flag == "F" || (flag == "2" && toggle_)) {
      toggle_ = false;
      for (Row& row : shown) choose(row, false);
    } else if (!byDates) {
      toggle_ = true;
      chooseAll(false);
    } else {
      toggle_ = false;
      chooseAll(true);
    }
    grid_.refresh();
  }

  void changeMode() {
    // Both dates are emptied and the filter is dropped, so the full list, or the failed one if
    // that box is ticked, shows until two new dates are entered.
    from_.setDate({});
    thru_.setDate({});
    const bool byDates = mode_.choice() == 2;
    from_.enabled(byDates);
    thru_.enabled(byDates);
    dated_ = false;
    showRows();
    if (byDates) from_.focus();
  }

  // A missing date is tested first, so the comparison below always has two dates. Equal dates pass
  // and give a period of one day.
  bool checkdates() {
    if (from_.date().isBlank() || thru_.date().isBlank()) {
      session_.prompts().tell(std::string(kRunTitle),
                              "Both the start date and ending date must be completed to process "
                              "Acknowledgements for an inclusive period.\r\r");
      return false;
    }
    if (from_.date().digits() > thru_.date().digits()) {
      session_.prompts().tell(std::string(kRunTitle),
                              "The start date must be equal to or less than the ending date.");
      return false;
    }
    return true;
  }

  void leaveDate() {
    // Leaving From while Thru is still empty is normal and must not raise a message. With both
    // dates present, checkdates can only object to their order here.
    if (from_.date().isBlank() || thru_.date().isBlank()) return;
    if (!checkdates()) {
      from_.focus();
      return;
    }
    // Set only once both dates are accepted, so an incomplete or reversed period never filters the
    // list.
    dated_ = true;
    showRows();
  }

  void addByNumber() {
    const std::string typed = trim(addOrder_.text());
    if (typed.empty()) return;
    // The typed text need only be the start of a number, so the messages below name the order that
    // was found, not what was typed.
    const std::optional<Row> header = tables_.headers().findBeginning(kxwom::FWKORDERNO, typed);
    // Stays empty when no header is found, which leads to the "Could not locate" message.
    std::string result;
    if (header) {
      const OpenOrder order(tables_, *header);
      result = postpendingconfirmation(order);
    }
    const std::string number = header ? trim((*header)[fwkorderno]) : typed;
    std::string text;
    if (result == "DUPE") {
      text = fmt::format("Work Order {} is already in the Pending Acknowledgements Table.", number);
    } else if (result == "NEW") {
      // The list is read again first, so that the new row can be in the grid when it is made
      // current.
      showRows();
      grid_.setCurrentRow(
          rows_.find(pending::DEALERWKO, header->padded(fdealerno) + header->padded(fwkorderno)).value());
      text =
          fmt::format("Work Order {} was successfully added to the Pending Acknowledgements Table.", number);
    } else {
      text = fmt::format("Could not locate Work Order {}.", number);
    }
    session_.prompts().tell("Pending Acknowledgements ", text, Icon::None);
    addOrder_.setText("");
    addOrder_.focus();
  }

  void beginProcessing() {
    // Keeps the run from starting while the button is disabled, as it is in a look from an order.
    if (!begin_.isEnabled()) return;
    if (mode_.choice() == 2 && !checkdates()) {
      setflags("F");
      from_.focus();
      return;
    }
    Prompts& prompts = session_.prompts();
    const std::string question =
        "All selected pending Acknowledgements will now be processed and sent.\r\rThey will be sent to each "
        "dealer via Email, Fax, or both, depending on the delivery method in the Pending Acknowledgements "
        "Table for each dealer. Once this process begins it cannot be stopped.\r\rAre you sure this is what "
        "you want to do?";
    // Two questions in a row, both defaulting to No, because a run cannot be stopped once it has
    // begun.
    if (!prompts.confirm(std::string(kRunTitle), question, Answer::No, Icon::None)) return;
    if (!prompts.confirm(std::string(kRunTitle), "Are you sure?", Answer::No, Icon::None)) return;
    // Must come before process, since the session's mail settings were cleared when the screen was
    // opened.
    emailserversetup(session_);
    // Mends: the run shows the list by dealer and order, and a caption left as it was would name another
    // order than the one on screen; the caption follows.
    sortBy({&pending::DEALERWKO, "Sorted by Dealer # then Work Order #"});
    const int errors = run_.process(shownRows());
    // The list is read again before the user is told the outcome, so it shows what the run left in
    // the table.
    showRows();
    advise(errors);
    prompts.notice("Pending Acknowledgements Delivery session has completed...");
  }

  void advise(int errors) {
    Prompts& prompts = session_.prompts();
    if (errors == 0) {
      prompts.tell("Pending Acknowledgements",
                   "Selected Pending Acknowledgements have been delivered without errors.\r");
      return;
    }
    const std::string question = fmt::format(
        "There were {} Email(s)/Fax(s) with errors during this session.\r\rWould to like to see failed "
        "Acknowledgements now?",
        errors);
    if (prompts.confirm("Acknowledgements Error", question, Answer::Yes, Icon::None)) {
      // showFailedOnly also drops a date filter, so failures from outside the period are listed as
      // well.
      failedOnly_.setChecked(true);
      showFailedOnly();
    }
  }

  void postWithoutProcessing() {
    Prompts& prompts = session_.prompts();
    const std::string question =
        "This will flag all selected Work Order Acknowledgements as having been sent, and then remove the "
        "item "
        "from the Pending Acknowledgements Table.\r\rNone of the Acknowledgements will be delivered, just "
        "cleared from the Pending Acknowledgements Table.\rIs this what you want to do?\r";
    if (!prompts.confirm("Pending Acknowledgements", question, Answer::Yes, Icon::None)) return;
    // A row must be both shown and chosen. In a look from an order the choice is the one made on
    // this screen, so this works there too, although the run itself is disabled.
    for (Row row : shownRows()) {
      if (!isChosen(row)) continue;
      // A pending row whose order is not found has nothing to mark and is simply removed.
      if (std::optional<Row> header = tables_.header(trim(row[pending::fwkorderno]))) {
        header->set(fprinted, true);
        header->set(ffaxdoc, false);
        // Mends: storing the whole header table would save the unsaved edits of an order open in the header
        // form, which opened this run; and an order whose mark could not be stored would leave the list and
        // be told as recorded. Only this order's header is stored, and one that fails stays on the list.
        if (!postbuffereddata(session_, tables_.headers(), *header)) continue;
      }
      // Set before the removal, while the row can still be written. It comes after the header is
      // stored, so a row that stays on the list keeps its delivery text.
      row.set(pending::fstraction, "PWOP");
      row.remove();
    }
    showRows();
    prompts.tell("Pending Acknowledgements",
                 "Selected items have been recorded as processed and removed from the Pending "
                 "Acknowledgements Table.",
                 Icon::None);
  }

  // The tables, the session and the pending rows are borrowed and must outlive the form. Members
  // are initialised in the order declared, so tables_ must stay ahead of those built from it:
  // session_, rows_ and run_.
  const OrderTables& tables_;
  Session& session_;
  Table& rows_;
  const bool viewing_;
  // Given printAcknowledgement as the function that turns an order into its PDF.
  AcknowledgementRun run_{tables_, printAcknowledgement};
  // Keys made by keyOf. Filled only in a look from an order, and gone when the form closes.
  std::set<std::string> viewChoice_;
  // The same text stands in sortCaption_ below; the two must agree, because opening the form does
  // not go through sortBy.
  SortOrder sort_{&pending::DEALERWKO, "Sorted by Dealer # then Work Order #"};
  // On after a double click on "Sel" has chosen rows. Ticking single rows does not change it.
  bool toggle_ = false;
  // Whether the date filter applies. Dates standing in the boxes do not filter by themselves.
  bool dated_ = false;
  RadioGroup mode_{"All Work/Service Order Acknowledgements",
                   "Work Order Acknowledgements for the following order date(s)"};
  DateBox from_;
  DateBox thru_;
  TextBox addOrder_;
  CheckBox failedOnly_{"Show Failed Acknowledgements Only"};
  Label sortCaption_{"Sorted by Dealer # then Work Order #"};
  DataGrid grid_;
  Button begin_{"[F6]  Begin Processing"};
  Button postWithout_{"[F11]  Post without Processiong"};
  Button cancel_{"[F12]  Cancel & Exit"};
};

}  // namespace

void processpendingconfirmations(const OrderTables& tables, std::string_view dealer, std::string_view order) {
  const Session& session = tables.session();
  clearOrderAndMailSettings(session);
  try {
    // Opened once ahead of the form just to learn whether it can be. The form's constructor opens
    // it again and has no handling of its own, so a table held elsewhere is reported here and no
    // form appears.
    static_cast<void>(acknowledgementTable(session, pendconf::table));
  } catch (const TableError& error) {
    session.prompts().log(error.what());
    session.prompts().tell(std::string(kRunTitle), std::string(kTableInUse));
    return;
  }
  AcknowledgementRunForm(tables, dealer, order).run();
}

std::optional<std::filesystem::path> printAcknowledgement(const OpenOrder& order) {
  // Mends: the dealer checks the acknowledgement's pictures for accuracy, and a custom grid drawn without its
  // own bar positions would show evenly spaced bars that were never ordered; the images keep them.
  const WindowImages images(order, order.session().installation().gkesdir);
  const std::optional<DocumentResult> made = comprintorder(order, PrintAction::Acknowledgement);
  // No document means no file, and the caller gets an empty result instead of a path.
  if (!made) return std::nullopt;
  return makeDocumentPdf(order.session(), *made);
}

}  // namespace rvde
