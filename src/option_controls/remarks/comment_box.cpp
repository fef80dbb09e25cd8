#include "option_controls/remarks/comment_box.h"

#include <fmt/core.h>

#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/database.h"

namespace rvde {
namespace {

using namespace std::string_view_literals;

bool isForPlant(const Prompt& box) {
  return containsAnyCase(box.name(), "optFcomment");
}

TextField fieldOf(const Prompt& box) {
  return isForPlant(box) ? fcomment : fqcomment;
}

std::string_view readerOf(const Prompt& box) {
  if (isForPlant(box)) return "Plant";
  return box.session().database().gplantdatabase ? "Dealer" : "Customer";
}

void showComment(Prompt& box) {
  box.text = box.row()[fieldOf(box)];
}

void storeComment(Prompt& box) {
  Row& row = box.row();
  const std::string before = left(trim(row[fieldOf(box)]), 10);
  row.set(fieldOf(box), trim(withoutChars(box.text, "\r\0"sv)));
  // Mends: a pasted carriage return logged as typed would end the order's log entry in mid-sentence and start
  // a false one, so the log takes the comment as stored.
  showComment(box);
  box.log(fmt::format("Modified {} Comments from {}... to {}.", readerOf(box), before, box.text));

  // The line list describes an add-mull line by its comment.
  LineWorkspace& form = box.form();
  if (isForPlant(box) && !form.onAccessory() && sameTextAnyCase(trim(row[fmodelno]), "ADDMULL")) {
    form.refreshdetailindex();
    form.refreshmfsizesonly();
  }
  form.showoptiontext();
}

}  // namespace

const OptionControl txtfcomment{
    .kind = PromptKind::Comment,
    .whenBatched = WhenBatched::Allow,
    .show = showComment,
    .update = storeComment,
};

std::string commentAfterPaste(std::string_view comment, int cursor, std::string_view clipboard) {
  if (cursor == 0) return trim(clipboard);
  const std::string text = trim(comment);
  return left(text, cursor) + trim(clipboard) + restFrom(text, cursor + 1);
}

}  // namespace rvde
