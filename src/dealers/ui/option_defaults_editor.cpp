/*
 * Edits the window option defaults that an account keeps inside the text of its finidata field.
 * Picking an account parses that text into rows of a working table, and the grid edits those rows
 * alone. Saving turns the rows back into entries and puts them into finidata; ignoring closes
 * without writing. loaded_ remembers by row number what a row was read from, so that an entry the
 * lists cannot show survives a save. The grid's gdirtyoptions decides whether leaving asks first.
 */
#include "dealers/ui/option_defaults_editor.h"

#include <map>

#include "dealers/option_defaults_section.h"
#include "dealers/settings_tables.h"
#include "dealers/ui/option_defaults_grid.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/accounts.h"
#include "schema/default_rows.h"
#include "schema/kxdlr.h"
#include "session/session.h"
#include "session/working_table.h"

namespace rvde {
namespace {

using namespace forms;
namespace rows = default_rows;

constexpr std::string_view kHelp =
    "Enter each default on a line of its own: choose the option, its default, the window line, and the "
    "models "
    "to include and to exclude.\r\rLeave the inclusions blank to include every model of the chosen line, and "
    "the exclusions blank for none. Where an exclusion and an inclusion conflict, the exclusion wins. "
    "Separate "
    "model numbers with commas; \"*\" stands for the rest of a model number, so 41* covers 4121, 4131 and "
    "4132.\r\rThe defaults are applied line by line from top to bottom, and where two lines conflict the "
    "later "
    "one wins.";

// Used both after loading and when saving, so that the two sets of words compared in
// interpretChanges() are read from a row in the same way.
OptionDefaultWords wordsOf(const Row& row) {
  return {row[rows::option], row[rows::preset], row[rows::line], row[rows::inclusions],
          row[rows::exclusions]};
}

class OptionDefaultsEditor : public Form {
 public:
  OptionDefaultsEditor(Session& session, Table& settings, const Table& dealers)
      : Form(session.caption("Window Option Defaults")),
        session_(session),
        settings_(settings),
        dealers_(dealers) {
    setSize(1300, 760);
    staysOnTop();
    for (const Row& account : settings.rows(rvdeini::FDEALERNO))
      numbers_.push_back(account[rvdeini::fdealerno]);
    account_.choices(numbers_).named("Account Code");
    account_.onPick([this] { chooseAccount(); });
    help_.readOnly().named("help").lines(6).setText(std::string(kHelp));
    layOut(Column{
        Fields{{"[F1]  Select the desired Account Code:", Across{account_, Space{}}}},
        Grow{gridPlace_, 3},
        help_,
        Buttons{save_, add_, delete_, ignore_},
    });
    save_.key(Key::F2).primary().onRun([this] { postAllChanges(); });
    add_.key(Key::F7).onRun([this] { addRow(); });
    delete_.key(Key::F11).onRun([this] { deleteRow(); });
    ignore_.key(Key::F12).cancels().onRun([this] { ignore(); });
    key(Key::F1, [this] { account_.focus(); });
    key(Key::F3, [this] { focusOption(); });
    if (!numbers_.empty()) account_.setText(numbers_.front());
    // Runs even when there are no accounts, because the key handlers use grid_ and working_
    // without testing them.
    populateDefaultTable();
  }

 private:
  Table& working() { return working_->table(); }

  std::optional<Row> account() const {
    // With no account picked there is no record to read or write: the grid starts empty and a save
    // just closes the form.
    if (isBlank(account_.text())) return std::nullopt;
    return settings_.find(rvdeini::FDEALERNO, account_.text());
  }

  void chooseAccount() { populateDefaultTable(); }

  void populateDefaultTable() {
    // Read before the panel is cleared, since the flag lives in the grid that is about to be
    // replaced. On the first call there is no grid yet and the flag starts false.
    const bool dirty = grid_ && grid_->gdirtyoptions;
    gridPlace_.clear();
    // The working table is created on the first call and emptied on later ones.
    if (working_) {
      working().zap();
    } else {
      working_.emplace(session_, rows::table.layout());
    }
    // Must be emptied along with the table, or a new row could be matched with an entry of the
    // account shown before.
    loaded_.clear();
    const std::optional<Row> settings = account();
    // The dealer record only supplies the restriction that narrows the Line choices; without one,
    // linesAvailable() gets an empty string.
    const std::optional<Row> dealer = dealers_.find(kxdlr::FDEALERNO, account_.text());
    grid_ = &gridPlace_.make<OptionDefaultsGrid>(
        session_, linesAvailable(dealer ? upper(trim((*dealer)[kxdlr::fprodrestr])) : ""));
    grid_->named("option defaults");
    grid_->gdirtyoptions = dirty;
    if (settings) {
      for (LoadedOptionDefault& row : readOptionDefaults((*settings)[rvdeini::finidata])) {
        Row added = working().append();
        added.set(rows::option, row.words.option);
        added.set(rows::preset, row.words.preset);
        added.set(rows::line, row.words.line);
        added.set(rows::inclusions, row.words.inclusions);
        added.set(rows::exclusions, row.words.exclusions);
        // The words are read back from the row, so that a later comparison sees just what the row
        // holds and not a difference that storing them made.
        row.words = wordsOf(added);
        loaded_.emplace(added.number(), std::move(row));
      }
    }
    grid_->setRows(working(), working().rows());
    gridPlace_.layOut(Column{Grow{*grid_}});
  }

  void addRow() {
    const Row row = working().append();
    // The grid needs the new list first, so that the added row is in it when it is made current.
    grid_->setRows(working(), working().rows());
    grid_->setCurrentRow(row);
    grid_->gdirtyoptions = true;
    focusOption();
  }

  void deleteRow() {
    std::optional<Row> row = grid_->currentRow();
    if (!row) return;
    const int index = grid_->index();
    row->remove();
    grid_->setRows(working(), working().rows());
    // Keeps the selection near the deleted row. Deleting the last of three rows gives index 2 and
    // a count of 2, so min(2, 1) selects row 1; after the first of three, index 0 stays.
    if (grid_->rowCount() > 0) grid_->setIndex(std::min(index, grid_->rowCount() - 1));
    grid_->gdirtyoptions = true;
    focusOption();
  }

  void focusOption() {
    grid_->setCurrentColumn(0);
    grid_->focus();
  }

  /// A row left as loaded that the words cannot say goes back as it was stored.
  std::string interpretChanges(const Row& row) const {
    // Mends: a code or line the lists do not hold shows blank, and would be written back blank by a save
    // that changed nothing in the row, losing the account's default.
    const auto found = loaded_.find(row.number());
    // All three conditions are needed: the row came from the account, its entry was not fully
    // understood, and no word has changed since. Once the user edits any of the five words, the
    // entry is built from the row instead.
    if (found != loaded_.end() && !found->second.isKnown && found->second.words == wordsOf(row)) {
      return found->second.stored;
    }
    return optionDefaultEntry(wordsOf(row));
  }

  void postAllChanges() {
    std::optional<Row> settings = account();
    if (settings) {
      std::vector<std::string> entries;
      for (const Row& row : working().rows()) {
        const std::string entry = interpretChanges(row);
        // A row that yields no entry is left out, so it does not reach the account's text.
        if (!entry.empty()) entries.push_back(entry);
      }
      // The present finidata is passed in as well, because the option defaults are only a part of
      // that text.
      settings->set(rvdeini::finidata, withOptionDefaults((*settings)[rvdeini::finidata], entries));
    }
    close();
  }

  void ignore() {
    // Saving closes directly and never comes through here, so this question is asked only on the
    // way out without a save.
    if (grid_->gdirtyoptions &&
        !session_.prompts().confirm(
            "Window Options",
            "If you exit now you will lose any changes that you may have made.\r\rAre you "
            "sure you want to exit?")) {
      return;
    }
    close();
  }

  Session& session_;
  Table& settings_;
  const Table& dealers_;
  std::vector<std::string> numbers_;
  // Optional because it is built in populateDefaultTable(); working() may be called only after
  // that.
  std::optional<WorkingTable> working_;
  // Holds loaded rows only. A row added by hand has no entry here and is always written from its
  // words.
  std::map<RowNumber, LoadedOptionDefault> loaded_;
  DropDown account_;
  Panel gridPlace_;
  OptionDefaultsGrid* grid_ = nullptr;
  MemoBox help_;
  Button save_{"[F2]   Save All Changes and Exit"};
  Button add_{"[F7]   Add New Line"};
  Button delete_{"[F11]   Deleted Selected Line"};
  Button ignore_{"[F12]   Ignore All Changes and Exit"};
};

}  // namespace

void comwindowdefaultoptions(Session& session) {
  SettingsTables* held = settingsTables(session);
  std::optional<SettingsTables> own;
  // Tables already held for the session are shared; otherwise a set is opened in `own`, which is
  // declared outside the expression so that it lives until the dialog has ended.
  SettingsTables& tables = held ? *held : own.emplace(session);
  OptionDefaultsEditor(session, tables.rvdeini, tables.kxdlr).run();
}

}  // namespace rvde
