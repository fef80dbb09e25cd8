/*
 * Orders glass or screens for a batch or for one work order, or clears the marks of an earlier
 * order, with one process button that follows the reset box of the current mode. processRequest
 * checks the entries, builds the request text and passes it to runOrder or resetMarks; edits go
 * through showCaption, so that the button says what it is about to do. A run or a browse sets the
 * file that F4 opens, while the caller's answer comes from runs alone. A second form edits the
 * vendor's grid codes.
 */
#include "purchasing/ui/purchase_order_form.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "purchasing/purchase_order_front.h"
#include "schema/option_tables.h"
#include "session/commit.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

// The mode numbers are the places of the two captions in mode_, counted from 1, so reordering
// those captions means changing these as well.
constexpr int kByBatching = 1;
constexpr int kByWorkOrder = 2;

std::string kindWord(PurchaseKind kind) {
  return kind == PurchaseKind::Glass ? "IGU" : "Screen";
}

class PurchaseOrderForm : public Form {
 public:
  PurchaseOrderForm(Session& session, PurchaseKind kind, std::string workOrder)
      : Form(session.caption("Create " + kindWord(kind) + " PO")),
        session_(session),
        kind_(kind),
        givenWorkOrder_(trim(workOrder)) {
    layOut(Column{
        mode_,
        Across{
            Column{Fields{{"Batch Date", batchDate_}, {"Batch #", batchNo_}, {"Bin #", binNo_}}, resetBatch_},
            Space{16}, Column{Fields{{"Enter Work Order #", workOrder_}}, resetWorkOrder_}},
        Space{8},
        process_.large(),
        Across{browse_, archived_, Grow{fileButton_}, gridCodes_},
        Buttons{quit_},
    });
    staysOnTop();
    setUpEntries();
    setUpButtons();
    // Runs after both set-up steps, since it moves the focus and sets captions and enabled states
    // on controls that must be configured by then. A given work order opens the form in work-order
    // mode.
    openIn(givenWorkOrder_.empty() ? kByBatching : kByWorkOrder);
  }

  // A reference into the form, so it is good only while the form lives; comglasspo copies the path
  // before its form goes.
  const std::filesystem::path& lastNamedFile() const { return lastNamed_; }

 private:
  void setUpEntries() {
    mode_.named("mode").across().onChange([this] { chooseMode(mode_.choice()); });
    // A form opened for one work order cannot be switched over to batches.
    mode_.enableChoice(kByBatching, givenWorkOrder_.empty());
    batchDate_.named("Batch Date").onChange([this] { showCaption(); });
    // Zero stands for no number and shows as blank, both here and for the bin, so a date alone is
    // a complete batch request.
    batchNo_.named("Batch #").digits(3).range(0, 999).blankWhenZero().onChange([this] { showCaption(); });
    batchNo_.onFocusLost([this] { showCaption(); });
    binNo_.named("Bin #").digits(3).range(0, 999).blankWhenZero().onChange([this] { binTyped(); });
    workOrder_.named("Enter Work Order #").upperCase().maxLength(10).width(12).onChange([this] {
      showCaption();
    });
    const std::string word = kind_ == PurchaseKind::Glass ? "IGU" : "Screen";
    resetBatch_.setCaption("Reset Batch " + word + " PO Flag");
    resetBatch_.named("reset batch").onChange([this] { showCaption(); });
    resetWorkOrder_.setCaption("Reset Work Order " + word + " PO Flag");
    resetWorkOrder_.named("reset work order").onChange([this] { showCaption(); });
  }

  void setUpButtons() {
    process_.named("process").primary().onRun([this] { processRequest(); });
    quit_.cancels().onRun([this] { quit(); });
    browse_.key(Key::F2).accessKey('B').onRun([this] { browseFiles(); });
    archived_.named("View Archived Files");
    fileButton_.named("file").key(Key::F4).onRun([this] { openChosenFile(); });
    // Blanks the caption given at the declaration; the button stays without text until choose puts
    // a file name on it.
    fileButton_.setCaption("");
    gridCodes_.named("GC").visible(kind_ == PurchaseKind::Glass).tooltip("Right-click for the grid codes");
    gridCodes_.onRightClick([this] { showcardinalgridcodes(session_); });
  }

  bool byWorkOrder() const { return mode_.choice() == kByWorkOrder; }

  void openIn(int mode) {
    if (mode == kByBatching) resetWorkOrder_.setChecked(false);
    chooseMode(mode);
    // chooseMode has just set the plain caption, and this adds the number the form was opened
    // with: given 150123, the button reads "Process Work Order 150123". With the reset box ticked,
    // the warning caption must stay instead.
    if (mode == kByWorkOrder && !resetWorkOrder_.isChecked())
      showProcessCaption("Process Work Order " + givenWorkOrder_);
  }

  /// A reset box ticked in the other mode stays ticked for when the user comes back to it.
  void chooseMode(int mode) {
    mode_.setChoice(mode);
    const bool batching = mode == kByBatching;
    // The list's type is spelled out because the controls are of different classes, and their
    // pointers share no type that the loop could deduce.
    for (Control* control : std::initializer_list<Control*>{&batchDate_, &batchNo_, &binNo_, &resetBatch_})
      control->setEnabled(batching);
    workOrder_.enabled(!batching);
    resetWorkOrder_.enabled(!batching);
    if (batching) {
      batchDate_.focus();
    } else {
      // Fills in the given number only when the box is empty, so a number typed earlier survives a
      // change of mode.
      if (workOrder_.text().empty()) workOrder_.setText(givenWorkOrder_);
      workOrder_.focus();
    }
    const bool reset = batching ? resetBatch_.isChecked() : resetWorkOrder_.isChecked();
    // Mends: a button that read "Process" while the mode's reset box is ticked would clear the marks with
    // nothing to warn of it, so a ticked reset keeps its red caption.
    if (reset) return showCaption();
    // On a change of mode the button names the mode alone; the next edit brings the fuller caption
    // through showCaption. The box colours need their own call, since showProcessCaption sets just
    // the button.
    showProcessCaption(batching ? "Process Batch" : "Process Work Order");
    showBoxColours();
  }

  int batchNumber() const { return batchNo_.number().toInt(); }
  int binNumber() const { return binNo_.number().toInt(); }

  /// A bin means nothing without its batch.
  void binTyped() {
    // Typing bin 5 while the batch is still 0 sets the bin back to 0 and moves the focus to the
    // batch number. With batch 12 entered first, the 5 stays.
    if (binNumber() != 0 && batchNumber() == 0) {
      binNo_.setNumber(0);
      batchNo_.focus();
    }
    showCaption();
  }

  void showCaption() {
    const bool reset = byWorkOrder() ? resetWorkOrder_.isChecked() : resetBatch_.isChecked();
    // Everything typed is passed for both modes, and the first argument tells which mode is
    // current. The colours below follow the answer's reset flag and not the box, so text and
    // colour come from one decision.
    const ProcessCaption caption = processCaption(byWorkOrder(), reset, workOrder_.text(), batchDate_.date(),
                                                  batchNumber(), binNumber());
    process_.setCaption(caption.text);
    // Red warns that the button clears marks; blue that it orders.
    process_.primary(!caption.reset);
    process_.background(caption.reset ? std::optional(kAlertColour) : std::nullopt);
    process_.colour(caption.reset ? std::optional(kWhite) : std::nullopt);
    showBoxColours();
  }

  // Sets the ordering look in full, both colours included, so that nothing of an earlier red reset
  // caption is left on the button.
  void showProcessCaption(const std::string& text) {
    process_.setCaption(text);
    process_.primary(true);
    process_.background(std::nullopt);
    process_.colour(std::nullopt);
  }

  void showBoxColours() {
    // Colours both boxes whatever the mode, because a tick made in the other mode is kept and
    // should still stand out.
    resetBatch_.colour(resetBatch_.isChecked() ? std::optional(kAlertColour) : std::nullopt);
    resetWorkOrder_.colour(resetWorkOrder_.isChecked() ? std::optional(kAlertColour) : std::nullopt);
  }

  bool entriesComplete() {
    // The date is the one entry a batch must have; batch and bin number may stay at zero.
    if (!byWorkOrder() && batchDate_.date().isBlank()) {
      session_.prompts().tell(" Sorry", "The Batch Date, as a minimum,\rmust be completed.", Icon::Stop);
      batchDate_.focus();
      return false;
    }
    // Blanks alone count as no work order, in keeping with the trimmed text that processRequest
    // sends on.
    if (byWorkOrder() && trim(workOrder_.text()).empty()) {
      session_.prompts().tell(" Sorry", "The Work Order Number\rmust be completed.", Icon::Stop);
      workOrder_.focus();
      return false;
    }
    return true;
  }

  void processRequest() {
    if (!entriesComplete()) return;
    // One text carries the request for either mode: the trimmed work order, or a key made from
    // date, batch and bin. Its meaning depends on the mode, which resetMarks and runOrder
    // therefore pass along as WORKORDER or BATCH.
    const std::string request = byWorkOrder()
                                    ? trim(workOrder_.text())
                                    : purchaseBatchKey(batchDate_.date(), batchNumber(), binNumber());
    // Reads the current mode's box alone, so a tick left in the other mode cannot turn an order
    // into a reset.
    const bool reset = byWorkOrder() ? resetWorkOrder_.isChecked() : resetBatch_.isChecked();
    if (reset) {
      resetMarks(request);
    } else {
      runOrder(request);
    }
  }

  void resetMarks(const std::string& request) {
    // The tables are opened afresh for each reset and let go when it has been told; the form keeps
    // none of its own.
    const OrderTables set = OrderTables::open(session_, OrderKind::WorkOrder);
    const MarksReset reset = resetigupoflag(set, kind_, byWorkOrder() ? "WORKORDER" : "BATCH", request);
    // A request that found nothing is told as plainly as a reset; only marks that could not be stored stop.
    session_.prompts().tell("Reset Result", resetMessage(kind_, byWorkOrder(), reset),
                            reset.found && !reset.stored ? Icon::Stop : Icon::Information);
  }

  void runOrder(const std::string& request) {
    const PurchaseSource source = PurchaseSource::of(byWorkOrder() ? "WORKORDER" : "BATCH", request);
    const PurchaseRun run = runPurchaseOrder(session_, kind_, source);
    // A run without files leaves the name from an earlier run in place, so the form still answers
    // with the last file that was really named.
    if (!run.files.empty()) lastNamed_ = shownFileOf(run);
    // The button changes only when something was counted. A run that names files but counts 0
    // updates lastNamed_ and leaves the button on its earlier file.
    if (run.count > 0) choose(lastNamed_, "");
    const RunMessage message = runMessage(kind_, byWorkOrder(), run);
    session_.prompts().tell(message.title, message.text, message.failed ? Icon::Warning : Icon::Information);
  }

  /// The button names the file alone after a run, and after Browse with the key in front of it.
  void choose(const std::filesystem::path& file, std::string_view key) {
    chosen_ = file;
    // The caption drops the folder and the extension, while chosen_ keeps the whole path for
    // opening. A file AB12.csv shows as "AB12" after a run and as "[F4]  AB12" after Browse.
    fileButton_.setCaption(std::string(key) + file.stem().string());
  }

  void browseFiles() {
    const std::filesystem::path folder = purchaseOrderFolder(session_, kind_, archived_.isChecked());
    // Made before the chooser starts there, so that a plant without earlier orders still has the
    // folder. An empty path names no folder, so nothing is made for it.
    if (!folder.empty()) makeFolder(folder);
    const bool glass = kind_ == PurchaseKind::Glass;
    const std::optional<std::filesystem::path> file = session_.prompts().chooseFile({
        .title = glass ? "Select and Open Glass PO File" : "Select and Open Screen PO File",
        .start = folder,
        .extensions = {"csv"},
        .prompt = glass ? "Glass PO File" : "Screen PO File",
        .takeCaption = "Open",
    });
    // A cancelled choice leaves the button and its file as they were.
    if (!file) return;
    choose(*file, "[F4]  ");
    openChosenFile();
  }

  void openChosenFile() {
    // F4 before any run or browse has chosen a file does nothing.
    if (chosen_.empty()) return;
    // A failed start is told with its cause, and chosen_ stays, so the button can be pressed again
    // for the same file.
    const StartResult opened = session_.programs().openDocument(chosen_);
    if (!opened)
      session_.prompts().tell(
          " Sorry", chosen_.filename().string() + " could not be opened: " + opened.problem, Icon::Stop);
  }

  void quit() {
    // Clears the batch entries but leaves lastNamed_, which comglasspo reads once the form has
    // closed.
    batchDate_.setDate(Date());
    batchNo_.setNumber(0);
    binNo_.setNumber(0);
    close();
  }

  Session& session_;
  const PurchaseKind kind_;
  // Trimmed when the form is built and fixed from then on. Whether it is empty decides the opening
  // mode and whether batches can be chosen.
  const std::string givenWorkOrder_;
  // The answer to the caller, set by runs; browsing leaves it alone.
  std::filesystem::path lastNamed_;
  // The file that F4 opens, set by a run that counted something or by Browse, so it can differ
  // from lastNamed_.
  std::filesystem::path chosen_;
  RadioGroup mode_{"By Batching", "By Work Order"};
  DateBox batchDate_;
  NumberBox batchNo_;
  NumberBox binNo_;
  TextBox workOrder_;
  CheckBox resetBatch_;
  CheckBox resetWorkOrder_;
  Button process_{"Process Batch"};
  Button quit_{"Quit"};
  Button browse_{"[F2]  Browse"};
  CheckBox archived_{"View Archived Files"};
  Button fileButton_{"[F4]  "};
  Label gridCodes_{"GC"};
};

/// The grid table, in the order of its descriptions: the description, and the vendor's code to edit.
class GridCodeList : public Form {
 public:
  explicit GridCodeList(Session& session)
      : Form(session.caption("Grid Codes")),
        session_(session),
        grids_(session.open(rvgrid::table, {.buffered = true})) {
    layOut(Column{Grow{codes_}, Buttons{exit_}});
    // The description is there to find the row by and cannot be edited; an edit of the code goes
    // straight to store, so there is no Save button.
    codes_.named("codes").lines(16).columns({
        {.heading = "Description", .field = rvgrid::fdescript},
        {.heading = "Cardinal Grid Code",
         .field = rvgrid::fcardcode,
         .editable = true,
         .onEdited = [this](Row& grid) { store(grid); }},
    });
    codes_.setRows(grids_, grids_.rows(rvgrid::FDESCRIPT));
    exit_.cancels().onRun([this] { close(); });
  }

 private:
  void store(Row& grid) {
    // A failure has been shown; the edit stays in the list to be tried again.
    (void)postbuffereddata(session_, grids_, grid);
  }

  Session& session_;
  // Declared ahead of codes_, which shows its rows, so the table is built first and outlives the
  // list.
  Table grids_;
  DataGrid codes_;
  Button exit_{"Exit"};
};

}  // namespace

std::filesystem::path comglasspo(Session& session, std::string_view kind, std::string_view workOrder) {
  // The work order is copied into a string that the form can keep, as the view passed in may not
  // last.
  PurchaseOrderForm form(session, purchaseKindOf(kind), std::string(workOrder));
  form.run();
  return form.lastNamedFile();
}

void showcardinalgridcodes(Session& session) {
  GridCodeList(session).run();
}

}  // namespace rvde
