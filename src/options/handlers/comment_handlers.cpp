/*
 * Puts up the two comment boxes and the drawing request. None of the three resolves an option
 * mask, so their prompts go up whenever the handler is called. Both comment handlers build caption
 * and box through one helper and add their notes through another. The drawing request also writes
 * to the record, filling a blank answer before its list is added.
 */
#include "option_controls/captions.h"
#include "option_controls/remarks/cad_drawing.h"
#include "option_controls/remarks/comment_box.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "schema/order_fields.h"
#include "session/database.h"

namespace rvde {
namespace {

constexpr const char* kPrintsOnBoth = "This will print on Quotes and Work Orders";

/// Small type, as the notes under comment boxes are written.
constexpr int kSmallPoints = 8;

// Caption and box are named from one stem, so "Fcomment" gives "lblFcomment" and "optFcomment".
// Either box is limited to the width of `fcomment`. The caption is returned so that a caller can
// restyle it, as do_fcomment does with its size.
Prompt& addComment(OptionPage& page, const std::string& name, const std::string& reader,
                   const char* tooltip) {
  Prompt& caption = page.addCaption("lbl" + name, reader + "\rComments: ");
  caption.look.tooltip = tooltip;
  page.add("opt" + name, txtfcomment, {.maxLength = fcomment.width});
  return caption;
}

/// In small bold italic blue, which sets it apart from the captions.
void addNote(OptionPage& page, const std::string& name, const char* text) {
  page.add(name, plainNote,
           {.place = Place::NewLine,
            .colour = kPromptBlue,
            .bold = true,
            .tooltip = kPrintsOnBoth,
            .italic = true,
            .points = kSmallPoints})
      .text = text;
}

}  // namespace

void do_fcomment(PageBuild& build, Row&) {
  addComment(build.page, "Fcomment", "Manufacturing", kPrintsOnBoth).look.points = kSmallPoints;
  if (build.order.isQuote())
    addNote(build.page, "lblFcomment2", "(The above comments are for manufacturing purposes)");
}

void do_fqcomment(PageBuild& build, Row&) {
  const bool atPlant = build.session.database().gplantdatabase;
  addComment(build.page, "Fqcomment", atPlant ? "Dealer" : "Customer", "This will only print on Quotes");
  addNote(build.page, "lblFqcomment2", "(The above comments are ONLY for your customers)");
}

void do_fautocad(PageBuild& build, Row& record) {
  fillBlank(record, fautocad, "NO");
  build.page.addCaption("lblFautocad", "AutoCAD Draw: ");
  build.page.add("optFautocad", lstfautocad);
}

}  // namespace rvde
