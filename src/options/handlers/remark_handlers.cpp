/*
 * Puts a label question on the page as a check box with a small explanatory note under it. The
 * three handlers differ only in the control and texts they pass to offerLabel, and the tempered
 * one also locks its box when the line does not qualify. The answers live on the order line, not
 * on the record passed in.
 */
#include "option_controls/captions.h"
#include "option_controls/remarks/product_labels.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

/// The explanatory line under a label's box is set in small type.
constexpr int kSmallPoints = 8;

struct ProductLabel {
  // Held by reference, so the control has to outlive this struct.
  const OptionControl& control;
  std::string caption;
  std::string note;
  std::string tooltip;
};

Prompt& offerLabel(PageBuild& build, const ProductLabel& label) {
  // Dereferenced without a test: a control passed here must be bound to a field, which also
  // supplies the names of both prompts.
  const FieldName field = *label.control.field;
  const std::string name = properCase(field.name());
  fillBlank(build.line, field, "F");
  Prompt& box = build.page.add("opt" + name, label.control,
                               {.place = Place::NewLine, .caption = label.caption, .tooltip = label.tooltip});
  const PromptLook look{.place = Place::NewLine,
                        .colour = kPromptBlue,
                        .bold = true,
                        .tooltip = label.tooltip,
                        .italic = true,
                        .points = kSmallPoints};
  build.page.add("lbl" + name, plainNote, look).text = label.note;
  // The reference was taken before the note was added, so this relies on the page keeping its
  // prompts in place as it grows.
  return box;
}

}  // namespace

void do_fcdnlabel(PageBuild& build, Row&) {
  offerLabel(build, {chkfcdnlabel, "CANADA Label",
                     "(Check the box above if this product will be shipped to and installed in Canada)",
                     "Installing in Canada?"});
}

void do_ftmplabel(PageBuild& build, Row&) {
  Prompt& box = offerLabel(
      build, {chkftmplabel, "TEMPERED Label",
              "(Check the box above if this product requires a TEMPERED label)", "Tempered label required?"});
  box.locked = !takesTemperedLabel(build.line);
}

void do_fpoolabel(PageBuild& build, Row&) {
  offerLabel(build, {chkfpoolabel, "POINT OF ORIGIN Label",
                     "(Check the box above if this product requires a POINT of ORIGIN label)",
                     "Point of Origin label required?"});
}

}  // namespace rvde
