#include "app/settings/record_editor.h"

#include "app/settings/saving.h"
#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "session/session.h"

namespace rvde {

using namespace forms;

RecordEditor::RecordEditor(Session& session, const Kind& kind)
    : Form(kind.caption),
      session_(session),
      commits_(kind.commits),
      table_(session.open(kind.table, {.buffered = true})),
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
    if (commit()) close();
  });
  ignore_.cancels().onRun([this] { close(); });
}

TextBox& RecordEditor::boxFor(const TextField& field, InNewRow inNewRow, Stored stored) {
  constexpr int kWidestBox = 48;
  TextBox& box = texts_.emplace_back(field, inNewRow, stored).box;
  return box.maxLength(field.width).width(std::min(field.width + 4, kWidestBox));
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

bool RecordEditor::commit() {
  return saveOrTell(session_, table_);
}

std::optional<int> RecordEditor::rowBeside(int from, int step) const {
  for (int index = from + step; index >= 0 && index < std::ssize(rows_); index += step) {
    if (!hideDeleted_.isChecked() || !rows_[index].row().isDeleted()) return index;
  }
  return std::nullopt;
}

void RecordEditor::move(int from, int step) {
  takeEntries();
  if (commits_ == Commits::AtEveryMove && !commit()) return;
  if (const std::optional<int> index = rowBeside(from, step)) return load(*index);
  session_.prompts().waitWithNotice(step < 0 ? "Beginning of file ..." : "End of file ...", 0);
}

void RecordEditor::load(int index) {
  index_ = index;
  const CredentialRow& shown = rows_[index];
  for (TextEntry& entry : texts_)
    entry.box.setText(entry.stored == Stored::Protected ? shown[entry.field]
                                                        : trim(shown.row()[entry.field]));
  for (LogicalEntry& entry : logicals_) entry.box.setChecked(shown.row()[entry.field]);
  showState();
}

void RecordEditor::takeEntries() {
  if (index_ == kNoRow) return;
  CredentialRow& shown = rows_[index_];
  for (const TextEntry& entry : texts_) {
    if (entry.stored == Stored::Protected) {
      shown.set(entry.field, entry.box.text());
    } else {
      shown.row().set(entry.field, entry.box.text());
    }
  }
  for (const LogicalEntry& entry : logicals_) shown.row().set(entry.field, entry.box.isChecked());
}

void RecordEditor::create() {
  // Where every move commits, only a move keeps what was typed.
  if (commits_ == Commits::AtExit) takeEntries();
  index_ = static_cast<int>(rows_.size());
  rows_.push_back(read_(session_.settings(), table_.append()));
  for (TextEntry& entry : texts_) {
    if (entry.inNewRow == InNewRow::Empty) entry.box.setText("");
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
