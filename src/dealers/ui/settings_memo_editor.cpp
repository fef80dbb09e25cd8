#include "dealers/ui/settings_memo_editor.h"

#include "dealers/settings_memo.h"
#include "platform/forms/forms.h"
#include "schema/accounts.h"
#include "session/commit.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

class SettingsMemoEditor : public Form {
 public:
  SettingsMemoEditor(Session& session, Table& settings, Row& account)
      : Form(session.caption("Edit Rvdeini.Finidata")),
        session_(session),
        settings_(settings),
        account_(account) {
    setSize(900, 640);
    staysOnTop();
    layOut(Column{Grow{memo_}, Buttons{save_, cancel_, original_, empty_}});
    memo_.named("settings").upperCase().fixedPitch().setText(account[rvdeini::finidata]);
    save_.accessKey('S').primary().onRun([this] { save(); });
    cancel_.accessKey('C').cancels().onRun([this] { cancel(); });
    original_.accessKey('R').onRun([this] { memo_.setText(account_[rvdeini::finidata]); });
    empty_.accessKey('E').onRun([this] { memo_.setText(emptySettingsMemo()); });
  }

 private:
  bool ask(std::string title, std::string text) const {
    return session_.prompts().confirm(std::move(title), std::move(text), Answer::No);
  }

  void save() {
    if (!ask("Save & Exit", "This will save the current view and exit\r\rAre you sure you want to do this?"))
      return;
    account_.set(rvdeini::finidata, memo_.text());
    // Mends: closing after a commit that failed would look as if the settings were stored while the account
    // still works by the old ones; a failure is asked about, and one that the user gives up on keeps the
    // editor open with its text.
    if (postbuffereddata(session_, settings_)) close();
  }

  void cancel() {
    if (ask("Cancel and Exit!",
            "This will cancel all changes made and exit\r\rAre you sure you want to do this?")) {
      close();
    }
  }

  Session& session_;
  Table& settings_;
  Row& account_;
  MemoBox memo_;
  Button save_{"Save & Exit"};
  Button cancel_{"Cancel & Exit"};
  Button original_{"Restore Original"};
  Button empty_{"Restore to Empty"};
};

}  // namespace

void comeditfinidata(Session& session, Table& settings, Row& account) {
  SettingsMemoEditor(session, settings, account).run();
}

}  // namespace rvde
