/*
 * Lets the user pick a CSV file and imports it into the dealer items, either added to the existing
 * ones or in place of them. browse() sets file_, the checkbox sets the mode, and import() reads
 * both and hands them to importDealerItemFile(). Removal is announced when the box is ticked and
 * must be confirmed again at the start. The form stays open when the user declines or the file
 * cannot be opened, so another try needs no new input.
 */
#include "dealers/ui/item_import_form.h"

#include <cstdlib>

#include "dealers/item_import.h"
#include "platform/base/encoding.h"
#include "platform/forms/forms.h"
#include "platform/os/files.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

std::filesystem::path documentsFolder(const Session& session) {
  // Settles: the start folder hangs on the user's profile folder, which Windows names in USERPROFILE and
  // other systems in HOME; only where neither names one does the program's temporary folder serve.
  const char* profile = std::getenv("USERPROFILE");
  if (profile == nullptr) profile = std::getenv("HOME");
  // Documents is tried before MyDocuments, so it wins where both exist. A profile with neither
  // folder also ends at gtempdir.
  for (const char* name : {"Documents", "MyDocuments"}) {
    // The null test must come first, since a path cannot be built from a null pointer.
    if (profile != nullptr && folderExists(std::filesystem::path(profile) / name)) {
      return std::filesystem::path(profile) / name;
    }
  }
  return session.installation().gtempdir;
}

class ItemImportForm : public Form {
 public:
  ItemImportForm(Session& session, const Action& showHelp)
      : Form(session.caption("Import Dealer Items")), session_(session), prompts_(session.prompts()) {
    setSize(640);
    staysOnTop();
    layOut(Column{
        Captioned{"Select Location & Name  of \"CSV\" Import File", Across{Grow{fileName_}, browse_}},
        removeExisting_,
        Hint{"Checking the box above permanently deletes all existing dealer items before the new items are "
             "imported. Leave it unchecked to append the new items to the existing ones."},
        Buttons{start_, help_},
    });
    // Read-only, so the name shown changes only through browse() and keeps in step with file_.
    fileName_.readOnly().tabStop(false).named("file");
    browse_.accessKey('B').onRun([this] { browse(); });
    removeExisting_.onChange([this] { warnOfRemoval(); });
    start_.accessKey('S').primary().onRun([this] { import(); });
    help_.accessKey('H').onRun(showHelp);
    closeOnEscape();
  }

 private:
  void browse() {
    // When the chooser returns no file, file_ becomes empty and the name shown is cleared, even if
    // a file had been chosen before.
    file_ = prompts_
                .chooseFile({.title = "Select Import Items file",
                             .start = documentsFolder(session_),
                             .extensions = {"csv"},
                             .kindOfFiles = "Import Text File (csv)"})
                .value_or("");
    fileName_.setText(fromUtf8(file_.string()));
  }

  void warnOfRemoval() const {
    // onChange fires for unticking too, which removes nothing and needs no warning.
    if (!removeExisting_.isChecked()) return;
    prompts_.tell(
        "Import Dealer Items",
        "Selecting this option will permanently delete all existing dealer items and then import the new "
        "items.\r\rLeave this unchecked to append all new items to the existing Dealer Items.");
  }

  bool userAcceptsRemoval() const {
    return prompts_.confirm("Import Items",
                            "All existing items WILL BE REMOVED before importing any new items. "
                            "Are you sure you want to continue?");
  }

  void import() {
    // Read once, so that the question asked and the mode passed on rest on the same state of the
    // box.
    const bool removes = removeExisting_.isChecked();
    if (removes && !userAcceptsRemoval()) return;
    try {
      importDealerItemFile(session_, file_, removes ? ExistingItems::Remove : ExistingItems::Keep);
    } catch (const FileError&) {
      return prompts_.tell("",
                           "Could not open the Import File. Make sure that it is not being used by another "
                           "application and then try again.",
                           Icon::None);
    }
    prompts_.tell("",
                  "Import action has been completed.\r\r"
                  "Please check the Dealer Items grid to make sure your newly added items posted properly.",
                  Icon::None);
    // Reached only after an import that threw nothing, so acceptance of the form means the import
    // ran to its end.
    accept();
  }

  Session& session_;
  Prompts& prompts_;
  std::filesystem::path file_;
  TextBox fileName_;
  Button browse_{"Browse"};
  CheckBox removeExisting_{"Remove ALL existing Dealer Items before iimporting the new items"};
  Button start_{"Start the Import"};
  Button help_{"Help on the Import File"};
};

}  // namespace

void importdealeritems(Session& session, const std::function<void()>& showHelp) {
  ItemImportForm(session, showHelp).run();
}

}  // namespace rvde
