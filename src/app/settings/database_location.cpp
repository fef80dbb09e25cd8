/*
 * Chooses where the primary database lies and where PDF files go, and starts the maintenance jobs.
 * A typed or browsed folder passes through `takeFolder` and `showPrimary` into `primary_`, which
 * stays a mere choice until `acceptLocation` writes it to the local configuration and ends the
 * program. The PDF folder is stored as soon as it is chosen. Writes to the configuration go
 * through `configure`, which opens the table anew for each change.
 */
#include "app/settings/database_location.h"

#include <algorithm>

#include "app/maintenance/database_upkeep.h"
#include "app/settings/saving.h"
#include "dealers/settings_tables.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/programs.h"
#include "schema/settings_tables.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/session.h"
#include "store/checks.h"
#include "store/ui/database_copying.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using namespace forms;

// Both shown in the path box and recognised by `leavePath` when it is read back from there.
constexpr const char* kNotUsed = "PRIMARY DATABASE NOT USED";

// Never returns: the program ends after Cancel too, so a handler can do nothing after calling
// this.
[[noreturn]] void runMaintenance(Session& session) {
  const Message question{"Database Indexing",
                         "This routine will repair, backup-up and then re-index all of your\r"
                         "database files.\r\r"
                         "It will also remove all invalid records from the\r"
                         "Dealer, Quote and Work Order Master Files.\r\r"
                         "Finally, it will rebuild all of the EDT transfer files.\r\r"
                         "Exclusive use to all files is required before beginning.\r"
                         "If this is a Primary (Shared) Database, please ask all\r"
                         "other users to exit the Data Entry Program, then click\r"
                         "\"OK\" start the backup/reindex process.\r\r"
                         "When completed, the program will shut down.\r\r",
                         Icon::Information, Choices::OkCancel, Answer::Cancel};
  if (session.prompts().show(question) == Answer::Ok) {
    // Must come before the maintenance, which opens the database's tables exclusively to pack and
    // re-index them. A settings table still held here would make that fail for its file.
    releaseSettingsTables(session);
    maintainDatabase(session);
  }
  session.endProgram();
}

void removeOrphans(Session& session) {
  const char* question =
      "This will remove any orphan records from the Quote and Work Order Tables.\r\r"
      "Do you want to continue?\r\r";
  if (!session.prompts().confirm("Orphan Removal", question, Answer::No)) return;
  const OrphanCounts removed = checkfororphans(session);
  session.prompts().tell(
      "Orphan Removal",
      "Orphan removal completed!\r\rEmpty Quotes/Orders Found: " + trimmedStr(removed.emptyHeaders, 3) +
          "\r\rOrphan Records Found: " + trimmedStr(removed.orphans, 3) + "\r\r");
}

void updateAccountBalances(const Session& session) {
  const char* question =
      "This will import LQ AR Account Balances and update KTR\r"
      "Un-invoiced Balances in the Dealer Master File\r\r"
      "Do you want to continue?\r\r";
  if (!session.prompts().confirm("Account Balances", question, Answer::No)) return;
  const fs::path& folder = session.installation().gkesdir;
  const StartResult started =
      session.programs().start({.program = folder / "updatearbal.exe", .workingFolder = folder});
  if (started) return session.prompts().tell("", "Action Completed!", Icon::None);
  // Mends: "Action Completed!" after a program that never started would report balances as imported that
  // were not.
  session.prompts().tell("Account Balances", "updatearbal.exe could not be started.\r\r" + started.problem,
                         Icon::Warning);
}

/// The advice under "Select the location for the Primary Database.", line by line.
constexpr const char* kLocationAdvice =
    "The Primary Database should always be located in a\r"
    "folder labeled \"KTR\\Data\".\r"
    "Select \"C:\\KTR\\DATA\" if you do not want to use a\r"
    "Primary Database.\r"
    "A Primary Database is a common database that will\r"
    "be shared among multiple workstations.";

class DatabaseLocationForm : public Form {
 public:
  explicit DatabaseLocationForm(Session& session)
      : Form(session.caption("Primary Database Location & Maintenance")),
        session_(session),
        installation_(session.installation()) {
    setSize(820);
    layOut(Column{
        Group{"Select the location for the Primary Database.",
              Column{Hint{kLocationAdvice}, Captioned{pathLabel_, Across{Grow{path_}, browse_}}, useBoth_}},
        Group{"PDF Files", pdfFolder_},
        Group{"Maintenance", Matrix{2, {move_, maintain_, balances_, orphans_}}},
        Buttons{accept_, help_, cancel_},
    });
    setUpLocation();
    setUpMaintenance();
    accept_.key(Key::F4).primary().onRun([this] { acceptLocation(); });
    help_.onRun([this] { comhelpscreen(session_); });
    cancel_.key(Key::F12).cancels().onRun([this] { close(); });
  }

 private:
  void setUpLocation() {
    // The box is read-only until its label is double-clicked. Typing ends when the box loses the
    // focus or the label is double-clicked again, and both lead to `leavePath`.
    path_.named("path").readOnly().tabStop(false).onFocusLost([this] { leavePath(); });
    pathLabel_.onDoubleClick([this] {
      if (!path_.isReadOnly()) return leavePath();
      path_.readOnly(false).focus();
    });
    browse_.key(Key::F2).onRun([this] { browse(); });
    // Bound to the installation's own flag, which is why `acceptLocation` reads the flag and not
    // the check box.
    useBoth_.bind(installation_.gusebothdatabases);
    pdfFolder_.named("pdf folder").onRun([this] { choosePdfFolder(); });
    endStoredFolder();
    showPrimary(installation_.gsysdatadir);
    showPdfFolder();
  }

  void setUpMaintenance() {
    const bool atPlant = session_.database().gplantdatabase;
    move_.key(Key::F3).onRun([this] { commovecreatedatabase(session_); });
    maintain_.key(Key::F5).onRun([this] { runMaintenance(session_); });
    balances_.key(Key::F11).visible(atPlant).onRun([this] { updateAccountBalances(session_); });
    orphans_.visible(atPlant).onRun([this] { removeOrphans(session_); });
    // Support staff know this key from other systems, where it installs a package that is not needed here.
    key(Key::F8, [this] {
      session_.prompts().tell("Update Notice", "This update is only applicable to Windows Vista or later.");
    });
  }

  /// The stored primary folder ends in a backslash, written back as soon as the dialog opens.
  void endStoredFolder() const {
    configure([](Row& row) {
      // Trimmed first, as blanks after the folder would hide a backslash that is already there. A
      // stored "C:\KTR\DATA" becomes "C:\KTR\DATA\"; on the next opening the test finds the
      // backslash and nothing is written.
      const std::string folder = trim(row[userkes::fdatadir]);
      if (folder.ends_with('\\')) return false;  // nothing to write
      row.set(userkes::fdatadir, folder + "\\");
      return true;
    });
  }

  // A plain comparison is enough because `showPrimary` turns any folder within the local data
  // directory into exactly `gsyslocaldir`.
  bool usesPrimary() const { return primary_ != installation_.gsyslocaldir; }

  void showPrimary(const fs::path& folder) {
    // With "C:\KTR\DATA" as the local directory, choosing it or a folder inside it means that no
    // primary database is used, and the box says so in words instead of showing a path.
    primary_ = liesIn(folder, installation_.gsyslocaldir) ? installation_.gsyslocaldir : folder;
    path_.setText(usesPrimary() ? textOfPath(primary_) : kNotUsed);
  }

  /// A database always lies in a folder named DATA.
  void takeFolder(const fs::path& folder) {
    // A folder "KTR" becomes "DATA" inside it, whereas one already named "Data" is taken as it is,
    // so that no second level is added.
    showPrimary(sameTextAnyCase(textOfPath(folder.filename()), "DATA") ? folder : inAnyCase(folder / "DATA"));
  }

  void leavePath() {
    // The focus can also leave a box that was never opened for typing; its text must then not be
    // taken as input. Making the box read-only next turns a repeated call into a no-op.
    if (path_.isReadOnly()) return;
    path_.readOnly();
    const std::string typed = trim(path_.text());
    // An emptied box stays empty, and Accept takes the local database for it.
    if (typed.empty()) {
      // Set directly, since `showPrimary` would put the "not used" words into the emptied box.
      primary_ = installation_.gsyslocaldir;
      return;
    }
    // Mends: taken as a folder, the words would become "PRIMARY DATABASE NOT USED\DATA", which Accept would
    // store as the primary database and which no later start finds; Accept itself takes them as the local
    // one.
    if (typed == kNotUsed) return showPrimary(installation_.gsyslocaldir);
    takeFolder(installation_.paths().resolve(typed));
  }

  void browse() {
    const fs::path start = usesPrimary() ? primary_ : fs::path();
    const auto chosen =
        session_.prompts().chooseFolder({.title = "Primary Database Location",
                                         .instruction = "Select a Location for the Primary Database.",
                                         .start = start});
    if (chosen) takeFolder(*chosen);
  }

  void showPdfFolder() {
    pdfFolder_.setCaption("Save PDF's in: " + textOfPath(installation_.gdefaultpdfdirectory));
  }

  void choosePdfFolder() {
    fs::path& folder = installation_.gdefaultpdfdirectory;
    const auto chosen = session_.prompts().chooseFolder(
        {.title = "Location for PDF Files", .instruction = "Select Directory", .start = folder});
    // The run's own setting changes only after the configuration was saved, so a path that cannot
    // be stored leaves both as they were.
    if (chosen && configure([&](Row& row) { return store(row, userkes::fshipdir, *chosen); }))
      folder = *chosen;
    showPdfFolder();
  }

  void acceptLocation() {
    // For a primary folder "DATA" this stores "DATA", "DATA\FAX" and, only where `fshipdir` is
    // still blank, "DATA\SHIP", so a PDF folder chosen earlier is kept. The first path that cannot
    // be stored stops the chain, and `configure` then saves none of them.
    const auto storeLocation = [this](Row& row) {
      row.set(userkes::flptport, installation_.gusebothdatabases ? "Y" : "N");
      return store(row, userkes::fdatadir, primary_) && store(row, userkes::ffaxdir, primary_ / "FAX") &&
             (!isBlank(row[userkes::fshipdir]) || store(row, userkes::fshipdir, primary_ / "SHIP"));
    };
    // After a failure the dialog stays open with the choice intact, so another folder can be
    // tried.
    if (!configure(storeLocation)) return;
    session_.prompts().tell(" System Restart",
                            "Click \"OK\" and the program will close automatically.\r"
                            "Then restart the program to access the database at\r"
                            "the new location.\r\r");
    session_.endProgram();
  }

  /// Stores all of a change to the local configuration, or none of it.
  bool configure(const std::function<bool(Row&)>& change) const {
    // Buffering is what makes it all or nothing: `change` fills the row in memory, and only
    // `saveOrTell` writes it. A false from `change` may mean a failure or, as in
    // `endStoredFolder`, that there is nothing to write; either way the save is skipped and false
    // returned.
    Table table = Table::open(installation_.guserkes, {.buffered = true, .clock = &session_.clock()});
    // The configuration is the first row of its table; `value()` throws if the table is empty.
    Row configuration = table.rows().first().value();
    return change(configuration) && saveOrTell(session_, table);
  }

  bool store(Row& configuration, const TextField& field, const fs::path& folder) const {
    // Only fills the row; the saving is left to `configure`. The user is told here, so callers
    // just pass the false on.
    if (storePath(installation_, configuration, field, folder)) return true;
    session_.prompts().tell(
        "Not Saved", textOfPath(folder) + "\r\rThis path cannot be stored. Please choose a shorter one.",
        Icon::Warning);
    return false;
  }

  Session& session_;
  Installation& installation_;

  /// The local data directory when no primary database is used.
  fs::path primary_;
  Label pathLabel_{"Actual Full Path Location:", TextStyle::Caption};
  TextBox path_;
  CheckBox useBoth_{"Use Both the Primary and Local Database if Available."};
  Button browse_{"[F2]  Browse"};
  Button pdfFolder_;
  Button move_{"[F3]  Move or Create a New Blank KTR Database"};
  Button maintain_{"[F5]  Database Backup & Maintenance"};
  Button balances_{"[F11]  Update AR/KTR Account Balances"};
  Button orphans_{"Remove Quote & Work Order Orphans"};
  Button accept_{"[F4]  Accept"};
  Button help_{"Help"};
  Button cancel_{"[F12]  Cancel"};
};

}  // namespace

// Comes back once the dialog is cancelled; accepting a location or running the maintenance ends
// the program instead.
void compdbpath(Session& session) {
  DatabaseLocationForm(session).run();
}

}  // namespace rvde
