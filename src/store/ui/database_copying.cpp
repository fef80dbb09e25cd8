#include "store/ui/database_copying.h"

#include <fmt/core.h>

#include "orders/database_creation.h"
#include "orders/order_merge.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/paths.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/key_code.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using namespace forms;

constexpr Colour kDimmed{128, 128, 128};
constexpr int kCopyAll = 1;
constexpr int kCreateEmpty = 2;
constexpr int kMerge = 3;

/// A target must lie in folders KTR\Data, which are added to a picked folder that is not in them.
std::string targetText(std::string text) {
  const char separator = text.find('/') != std::string::npos ? '/' : '\\';
  if (!containsAnyCase(replaceAll(text, "/", "\\"), "\\KTR\\Data")) {
    if (!text.ends_with(separator)) text += separator;
    text += fmt::format("KTR{0}Data{0}", separator);
  }
  if (!text.ends_with('/') && !text.ends_with('\\')) text += separator;
  return text;
}

/// What the copy dialog hands the merge dialog.
struct Locations {
  std::string gExistingLocation;
  std::string gNewLocation;
  bool gChkMergeSubAccounts = false;
};

class MergeForm : public Form {
 public:
  MergeForm(Session& session, Locations& locations)
      : Form(session.caption("Merge Order Records")), session_(session), locations_(locations) {
    setSize(620);
    withoutCloseBox();
    staysOnTop();
    layOut(Column{
        Fields{{"Copy records from:", from_}, {"and Merge those records to:", to_}},
        which_,
        dealers_,
        Buttons{merge_, cancel_},
    });
    from_.readOnly().tabStop(false).setText(locations.gExistingLocation);
    to_.readOnly().tabStop(false).setText(locations.gNewLocation);
    dealers_.setChecked(locations.gChkMergeSubAccounts);
    dealers_.onChange([this] { locations_.gChkMergeSubAccounts = dealers_.isChecked(); });
    merge_.accessKey('M').primary().onRun([this] { runMerge(); });
    cancel_.accessKey('C').cancels().onRun([this] { close(); });
  }

 private:
  void runMerge() {
    const PathResolver& paths = session_.installation().paths();
    const bool merged = commergeorderdata(session_, paths.resolve(locations_.gExistingLocation),
                                          paths.resolve(locations_.gNewLocation),
                                          static_cast<MergedOrders>(which_.choice()), dealers_.isChecked());
    session_.prompts().tell(
        "Merge Order Data",
        merged ? "Merge comleted successfully"
               : "Merge was unsuccessful!\r\rPlease perform a Database Backup and Maintenance, "
                 "then attempt the Merge Operation again.",
        Icon::None);
    close();
  }

  Session& session_;
  Locations& locations_;
  TextBox from_;
  TextBox to_;
  RadioGroup which_{"  Just Quotes", "  Just Work Orders", "  Everything", "Nothing"};
  CheckBox dealers_{"Include all Dealer Sub-Accounts from the source to the destination."};
  Button merge_{"Merge"};
  Button cancel_{"Cancel"};
};

class CopyForm : public Form {
 public:
  explicit CopyForm(Session& session)
      : Form(session.caption("Copy, Create or Merge KTR Database")),
        session_(session),
        // The double-clicks add to the count that the dialogs share, which the home screen starts at 0.
        gate_(session, [&session] { return fastpass(session); }) {
    setSize(1100);
    staysOnTop();
    layOut(Column{
        Group{"Notes:", notes_},
        Group{"Job", Column{copyAllLabel_, createLabel_, mergeLabel_, job_}},
        Captioned{sourceLabel_, source_},
        Captioned{targetLabel_, target_},
        Buttons{browseSource_, browseTarget_, execute_, cancel_},
    });
    locations_.gExistingLocation = trim(textOfPath(session.gdatadir()));
    setUpJobs();
    setUpLocations();
    browseSource_.accessKey('S').key(Key::F2).onRun([this] { chooseSource(); });
    browseTarget_.accessKey('T').key(Key::F3).onRun([this] { chooseTarget(); });
    execute_.accessKey('E').key(Key::F4).primary().onRun([this] { execute(); });
    cancel_.accessKey('C').key(Key::F12).cancels().onRun([this] { close(); });
  }

 private:
  void setUpJobs() {
    notes_.wraps();
    body().onDoubleClick([this] { unlockCopyAll(); });
    job_.named("job").setChoice(kCreateEmpty);
    job_.enableChoice(kCopyAll, false);
    copyAllLabel_.enabled(false);
    job_.onChange([this] { showJob(); });
    const auto choose = [this](int job) {
      if (job == kCopyAll && !copyAllUnlocked_) return;
      job_.setChoice(job);
      job_.focus();
      showJob();
    };
    copyAllLabel_.onClick([choose] { choose(kCopyAll); });
    createLabel_.onClick([choose] { choose(kCreateEmpty); });
    mergeLabel_.onClick([choose] { choose(kMerge); });
    showJob();
  }

  void setUpLocations() {
    source_.named("source").readOnly().tabStop(false).setText(locations_.gExistingLocation);
    target_.named("target").readOnly().tabStop(false);
    const auto editable = [](TextBox& box) { box.readOnly(!box.isReadOnly()); };
    sourceLabel_.onDoubleClick([this, editable] { editable(source_); });
    targetLabel_.onDoubleClick([this, editable] { editable(target_); });
    source_.onChange([this] { locations_.gExistingLocation = trim(source_.text()); });
    target_.onChange([this] { locations_.gNewLocation = trim(target_.text()); });
  }

  void showJob() {
    Label* labels[] = {&copyAllLabel_, &createLabel_, &mergeLabel_};
    for (int job = kCopyAll; job <= kMerge; ++job) {
      labels[job - 1]->colour(job == job_.choice() ? std::optional<Colour>(kAccentColour) : kDimmed);
    }
  }

  void unlockCopyAll() {
    const std::optional<std::string> typed = gate_.askWhenDue();
    if (!typed || !isWholeMaintenancePassCode(session_, *typed)) return;
    copyAllUnlocked_ = true;
    job_.enableChoice(kCopyAll, true);
    copyAllLabel_.enabled(true);
  }

  void chooseSource() {
    const auto chosen =
        session_.prompts().chooseFolder({.title = "Existing Database Location",
                                         .instruction = "Set the Location for the \"Existing\" Database.",
                                         .start = session_.gdatadir()});
    locations_.gExistingLocation = chosen ? textOfPath(*chosen) : std::string();
    source_.setText(locations_.gExistingLocation);
  }

  void chooseTarget() {
    const auto chosen =
        session_.prompts().chooseFolder({.title = "New Database Location",
                                         .instruction = "Set the Location for the \"New\" Database.",
                                         .start = session_.gdatadir()});
    locations_.gNewLocation = chosen ? targetText(textOfPath(*chosen)) : std::string();
    target_.setText(locations_.gNewLocation);
  }

  void execute() {
    Prompts& prompts = session_.prompts();
    if (locations_.gExistingLocation.empty() || locations_.gNewLocation.empty()) {
      return prompts.tell("Create New Database", "You must select both an Existing and New Location!\r");
    }
    if (job_.choice() == kMerge) {
      MergeForm(session_, locations_).run();
      return;
    }
    const PathResolver& paths = session_.installation().paths();
    const bool made = comcreatenewdatabase(session_, static_cast<DatabaseCopy>(job_.choice()),
                                           paths.resolve(locations_.gExistingLocation),
                                           paths.resolve(locations_.gNewLocation), false);
    prompts.tell("Create New Database",
                 made ? "New KTR Database created successfully!\r" : "Did not create a new KTR Database!\r");
  }

  Session& session_;
  KeyCodeGate gate_;
  Locations locations_;
  bool copyAllUnlocked_ = false;
  Label notes_{
      "1.  The Source location shown is the database now in use. To copy another database, choose it with "
      "[F2] Browse for Source.\n"
      "2.  The Target location must lie in folders \"\\KTR\\Data\\\", which may be placed at any network "
      "location that this computer can reach."};
  RadioGroup job_{
      "Copy existing Quote / Workorder tables and all system support files from a current Database "
      "location to a new Database location.",
      "Create \"New Empty\" Quote / Workorder tables, then copy existing system support files from a "
      "current Database location to a new Database location.",
      "Copy just the Quote or Work Order records, then merge them into an existing KTR database at a "
      "different location."};
  Label copyAllLabel_{"Copy an Entire Existing KTR Database to a New Location", TextStyle::Caption};
  Label createLabel_{"Create a Complete New Empty KTR Database at a New Location", TextStyle::Caption};
  Label mergeLabel_{"Copy only Quote or Work Order records into a KTR Database at a Different Location",
                    TextStyle::Caption};
  Label sourceLabel_{"Source KTR Database Location", TextStyle::Caption};
  Label targetLabel_{"Target KTR Database Location", TextStyle::Caption};
  TextBox source_;
  TextBox target_;
  Button browseSource_{"[F2]   Browse for Source"};
  Button browseTarget_{"[F3]  Browse for Target"};
  Button execute_{"[F4]   Execute"};
  Button cancel_{"[F12]   Cancel"};
};

class DatabaseHelp : public Form {
 public:
  DatabaseHelp() : Form(" Database Definitions") {
    setSize(560);
    staysOnTop();
    layOut(Column{
        Heading{"PRIMARY DATABASE:"},
        Hint{"A database on a network, shared by more than one computer."},
        Heading{"LOCAL DATABASE:"},
        Hint{"A database on this computer's local hard drive (drive C:), available only to this computer for "
             "creating quotes and work orders."},
        Heading{"DUAL DATABASE SCHEME:"},
        Hint{"The local database is used at remote sites while the primary database cannot be reached. Work "
             "orders are transferred from the local to the primary database when the network and the primary "
             "database can be reached again."},
        Buttons{ok_},
    });
    ok_.accessKey('O').primary().cancels().onRun([this] { close(); });
  }

 private:
  Button ok_{"OK"};
};

}  // namespace

void commovecreatedatabase(Session& session) {
  CopyForm(session).run();
}

void comhelpscreen(Session& /*session*/) {
  DatabaseHelp().run();
}

}  // namespace rvde
