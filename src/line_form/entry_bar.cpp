#include "line_form/entry_bar.h"

#include "line_form/entry_fields.h"
#include "line_form/line_commands.h"
#include "line_form/model_field.h"
#include "option_controls/entry_controls.h"

namespace rvde {

using namespace forms;

namespace {

/// So many that the spare room all lies to the right of the fields.
constexpr int kSpareShares = 100;

}  // namespace

EntryBar::EntryBar(LineEditor& editor, EventRunner runEvent)
    : editor_(editor), runEvent_(std::move(runEvent)) {
  for (const std::shared_ptr<Prompt>& prompt : editor_.entries().prompts()) {
    views_.push_back(PromptView::of(prompt, runEvent_));
  }
  size_.layOut(Across{Captioned{"Width:", Across{field(entry::kWidth), field(kSizeSwitchName)}},
                      Captioned{"Height:", field(entry::kHeight)}});
  size_.onFocusLost([this] { runEvent_([this] { leaveWidthHeight(editor_); }); });

  layOut(
      Group{"", Across{
                    Captioned{Across{modelCaption_, Element("[F2]", TextStyle::Hint)}, field(entry::kModel)},
                    Captioned{"Package:", field(entry::kPackage)},
                    Captioned{colourCaption_, field(entry::kColour)},
                    Captioned{"Qty:", field(entry::kQuantity)},
                    // Held at the top with the captioned fields beside it, however tall the row.
                    Column{size_},
                    Captioned{"Measure:", field(entry::kMeasureType)},
                    // Uncaptioned, it stands on the line of the boxes, and the bar keeps its height
                    // whether a door line shows it or not.
                    field(kStockSizesName),
                    Captioned{"Loc:", field(entry::kLocation)},
                    Captioned{" # Units:", field(entry::kUnits)},
                    Grow{"", kSpareShares},
                }});
  modelBox().onMiddleClick([this] { runEvent_([this] { browseParts(editor_); }); });
  appliesToAll(modelCaption_.tooltip("Double-click to apply this package to the whole order"),
               applyPackageToAll);
  appliesToAll(colourCaption_.tooltip("Double-click to apply this color to the whole order"),
               applyColourToAll);
}

void EntryBar::show() {
  for (const std::shared_ptr<PromptView>& view : views_) view->show();
  colourCaption_.visible(editor_.field(entry::kColour).visible);
}

Control* EntryBar::controlNamed(std::string_view name) const {
  for (const std::shared_ptr<PromptView>& view : views_) {
    if (view->prompt().name() == name) return &view->control();
  }
  return nullptr;
}

void EntryBar::appliesToAll(Label& caption, void (*apply)(LineEditor&)) {
  caption.colour(kPromptBlue).onDoubleClick([this, apply] { runEvent_([&] { apply(editor_); }); });
}

}  // namespace rvde
