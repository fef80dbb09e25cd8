#include "app/settings/record_editor.h"

#include "app/settings/saving.h"
#include "platform/base/text.h"
#include "platform/crypto/password_hash.h"
#include "platform/os/paths.h"
#include "session/session.h"

namespace rvde {

using namespace forms;

RecordEditor::RecordEditor(Session& session, const Kind& kind)
    : Form(session.caption(kind.caption)),
      session_(session),
      commits_(kind.commits),
      own_(kind.held ? std::nullopt : std::optional(session.open(kind.table, {.buffered = true}))),
      table_(kind.held ? *kind.held : *own_),
      read_(kind.read) {
  for (const Row& row : (kind.order ? table_.rows(*kind.order) : table_.rows()).includingDeleted())
    rows_.push_back(read_(session.settings(), row));

  folder_.named("folder").readOnly().tabStop(false).setText(textOfPath(session.gdatadir()));
  deleted_.bold().colour(kAlertColour);
  create_.onRun([this] { create(); });
  delete_.onRun([this] { toggleDeletion(); });
  first_.onRun([this] { move(kNoRow, 1); });
  previous_.onRun([this] { move(index_, -1); });
  next_.onRun([this] { move(index_, 1); });
  last_.onRun([this] { move(static_cast<int>(rows_.size()), -1); });
  save_.primary().onRun([this] {
    takeEntries();
    // In the settings dialog's openings the commit is forced and goes unexamined, as a move's: what it
    // could not store stays pending there, for that dialog's Done, which tells.
    if (!own_) {
      static_cast<void>(commit(Failures::Unexamined));
      return close();
    }
    if (commit(Failures::Told)) close();
  });
  ignore_.cancels().onRun([this] {
    discard();
    close();
  });
  // The close box neither stores nor drops anything: the row in hand is lost, and what is pending in the
  // settings dialog's openings waits for its Done or Cancel.
  onCloseRequest([this] { close(); });
}

TextBox& RecordEditor::boxFor(const TextField& field, InNewRow inNewRow, Stored stored) {
  constexpr int kWidestBox = 48;
  // A login password keeps to the width that a password may have, whatever room its hash takes. A password
  // that is sent, such as the mail's or the FTP's, may fill its field.
  constexpr int kLongestPassword = 30;
  TextBox& box = texts_.emplace_back(field, inNewRow, stored).box;
  if (stored == Stored::Secret) box.password();
  const bool holdsHash = stored == Stored::Secret && field.width >= kLongestPasswordHash;
  const int width = holdsHash ? kLongestPassword : field.width;
  return box.maxLength(width).width(std::min(width + 4, kWidestBox));
}

CheckBox& RecordEditor::boxFor(const LogicalField& field, std::string caption) {
  CheckBox& box = logicals_.emplace_back(field).box;
  box.setCaption(std::move(caption));
  return box;
}

Element RecordEditor::status() {
  return Across{Grow{folder_}, deleted_, Heading{"DECRYPTED"}};
}

void RecordEditor::start() {
  if (const std::optional<int> first = rowBeside(kNoRow, 1)) load(*first);
  showState();
}

bool RecordEditor::commit(Failures failures) {
  return commitTable(table_, failures);
}

bool RecordEditor::commitTable(Table& table, Failures failures) const {
  if (failures == Failures::Unexamined) return static_cast<bool>(table.commit());
  // Mends: the editor's own opening closes with it, so a Save and Exit whose commit failed unseen would drop
  // the edits as if they were stored; it is told, and the edits stay pending with the row in hand.
  return saveOrTell(session_, table);
}

void RecordEditor::discard() {
  table_.revert();
}

std::optional<int> RecordEditor::rowBeside(int from, int step) const {
  for (int index = from + step; index >= 0 && index < std::ssize(rows_); index += step) {
    if (!hideDeleted_.isChecked() || !rows_[index].row().isDeleted()) return index;
  }
  return std::nullopt;
}

void RecordEditor::move(int from, int step) {
  takeEntries();
  // The commit of a move is forced and goes unexamined: what cannot be stored now stays pending in the
  // settings dialog's buffer, for its Done.
  if (commits_ == Commits::AtEveryMove) (void)commit(Failures::Unexamined);
  if (const std::optional<int> index = rowBeside(from, step)) return load(*index);
  session_.prompts().waitWithNotice(step < 0 ? "Beginning of file ..." : "End of file ...", 0);
}

void RecordEditor::load(int index) {
  index_ = index;
  const CredentialRow& shown = rows_[index];
  for (TextEntry& entry : texts_) entry.box.setText(shownText(shown, entry));
  for (LogicalEntry& entry : logicals_) entry.box.setChecked(shown.row()[entry.field]);
  showState();
}

std::string RecordEditor::shownText(const CredentialRow& row, const TextEntry& entry) {
  if (entry.stored == Stored::Secret) return "";
  return entry.stored == Stored::Protected ? row[entry.field] : trim(row.row()[entry.field]);
}

void RecordEditor::takeEntries() {
  if (index_ == kNoRow) return;
  CredentialRow& shown = rows_[index_];
  for (const TextEntry& entry : texts_) {
    if (entry.stored == Stored::Plain) {
      shown.row().set(entry.field, entry.box.text());
    } else if (entry.stored == Stored::Protected || !isBlank(entry.box.text())) {
      shown.set(entry.field, entry.box.text());
    }
  }
  for (const LogicalEntry& entry : logicals_) shown.row().set(entry.field, entry.box.isChecked());
}

void RecordEditor::create() {
  // Where every move commits, only a move keeps what was typed.
  if (commits_ == Commits::AtExit) takeEntries();
  const std::optional<CredentialRow> before = index_ == kNoRow ? std::nullopt : std::optional(rows_[index_]);
  index_ = static_cast<int>(rows_.size());
  CredentialRow& created = rows_.emplace_back(read_(session_.settings(), table_.append()));
  for (TextEntry& entry : texts_) {
    if (entry.inNewRow == InNewRow::Empty) entry.box.setText("");
    // Its box shows nothing to keep, so the new row takes the secret itself.
    if (before && entry.stored == Stored::Secret && entry.inNewRow == InNewRow::AsBefore)
      created.set(entry.field, (*before)[entry.field]);
  }
  showState();
  texts_.front().box.focus();
}

void RecordEditor::toggleDeletion() {
  Row& row = rows_.at(index_).row();
  if (row.isDeleted()) {
    row.recall();
  } else {
    row.remove();
  }
  showState();
}

void RecordEditor::showState() {
  const bool hasRow = index_ != kNoRow;
  const bool isDeleted = hasRow && rows_[index_].row().isDeleted();
  for (TextEntry& entry : texts_) entry.box.enabled(hasRow);
  deleted_.visible(isDeleted);
  delete_.enabled(hasRow).setCaption(isDeleted ? "Un-Delete This Record" : "Delete This Record");
}

}  // namespace rvde
