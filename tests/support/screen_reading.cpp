/*
 * Finds controls on a form by name or caption, turns what they show into text, and measures their
 * widgets for layout faults. findControl, describe and layoutFaults start from controlsInView, so
 * a hidden control is neither found, listed nor checked. Names are compared in the form that
 * bareCaption gives them. The measuring functions read the present geometry of the Qt widgets, so
 * the form must have been laid out before their results mean anything.
 */
#include "support/screen_reading.h"

#include <QLabel>
#include <QScrollArea>

#include "platform/base/text.h"
#include "platform/forms/qt/arranger.h"
#include "platform/forms/qt/panel_views.h"
#include "platform/forms/qt/theme.h"
#include "platform/forms/qt/view.h"

namespace rvde {

using namespace forms;

namespace {

template <class Kind>
Kind* as(Control& control) {
  return dynamic_cast<Kind*>(&control);
}

std::vector<std::string> cellTexts(const RowBrowser& browser, int row) {
  std::vector<std::string> texts;
  for (const RowBrowser::Cell& cell : browser.cellsOf(row)) texts.push_back(cell.text);
  return texts;
}

// A widget whose height depends on its width, such as a wrapped label, is judged by the height it
// needs at the width it now has, not by its minimum hint.
bool isCutOff(const QWidget& widget) {
  const QSize least = widget.minimumSizeHint();
  const int height = widget.hasHeightForWidth() ? widget.heightForWidth(widget.width()) : least.height();
  return widget.width() < least.width() || widget.height() < height;
}

/// Whether it reaches past something that holds it and does not scroll.
bool sticksOut(const QWidget& widget) {
  for (const QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget()) {
    if (!outer->rect().contains(QRect(widget.mapTo(outer, QPoint()), widget.size()))) {
      // A scroll area's viewport is its child, so here `outer` is a viewport. Reaching past its
      // top or bottom is fine, as the user can scroll there, but reaching past its sides counts:
      // at 250 in a viewport of 300, a widget 80 wide ends at 330 and sticks out. Nothing further
      // out is looked at.
      if (!qobject_cast<QScrollArea*>(outer->parentWidget())) return true;
      const int left = widget.mapTo(outer, QPoint()).x();
      return left < 0 || left + widget.width() > outer->width();
    }
  }
  return false;
}

bool isLayered(const QWidget& widget) {
  return widget.objectName() == kLayersName || (widget.parentWidget() && isLayered(*widget.parentWidget()));
}

// The part of the widget that its ancestors leave visible, in the coordinates of the outermost
// one, so that the areas of any two widgets of a form can be compared. A widget scrolled wholly
// out of view gives an empty area, which overlaps nothing.
QRect areaInView(const QWidget& widget) {
  QRect area = widget.rect();
  for (const QWidget* inner = &widget; inner->parentWidget(); inner = inner->parentWidget()) {
    area = area.translated(inner->pos()) & inner->parentWidget()->rect();
  }
  return area;
}

std::string quoted(const Control& control) {
  return "\"" + nameOf(control) + "\"";
}

}  // namespace

std::string bareCaption(std::string_view caption) {
  std::string text = join(words(caption), " ");
  // A caption that is nothing but its bracket keeps it: "[F4] Save:" becomes "Save", but "[F4]"
  // stays "[F4]".
  if (text.starts_with('[') && !isBlank(textAfter(text, "]"))) text = trim(textAfter(text, "]"));
  return trim(text.ends_with(':') ? text.substr(0, text.size() - 1) : text);
}

bool sameCaption(std::string_view a, std::string_view b) {
  return sameTextAnyCase(bareCaption(a), bareCaption(b));
}

std::string nameOf(const Control& control) {
  return control.name().empty() ? bareCaption(control.caption()) : control.name();
}

std::vector<Control*> controlsInView(Form& form) {
  std::vector<Control*> controls = form.body().family();
  std::erase_if(controls, [](Control* control) { return !control->isShown(); });
  return controls;
}

// A name may end in "#" and one digit to choose among controls of the same name: "Size#2" is the
// second "Size" in the order of controlsInView, and "Size" alone is the first. An empty name finds
// the first RowBrowser. The result is null when there are too few matches; "#0" wraps round to a
// huge index and finds nothing either.
Control* findControl(Form& form, std::string_view name) {
  const bool numbered = name.size() > 2 && name[name.size() - 2] == '#' && isDigit(name.back());
  const std::string_view wanted = numbered ? name.substr(0, name.size() - 2) : name;
  std::vector<Control*> found;
  for (Control* control : controlsInView(form)) {
    const bool named = sameCaption(control->name(), wanted) || sameCaption(control->caption(), wanted);
    // A caption that itself reads "Size#2" wins over counting.
    if (numbered && sameCaption(control->caption(), name) && !as<Label>(*control)) return control;
    if (wanted.empty() ? as<RowBrowser>(*control) != nullptr : named) found.push_back(control);
  }
  const auto isLabel = [](Control* control) { return as<Label>(*control) != nullptr; };
  // Labels must go before the index is applied, or the label beside a box of the same caption
  // would be counted as a match.
  if (!std::ranges::all_of(found, isLabel)) std::erase_if(found, isLabel);
  const size_t index = numbered ? name.back() - '1' : 0;
  return index < found.size() ? found[index] : nullptr;
}

std::string shownText(Control& control) {
  if (auto* box = as<LineBox>(control)) return box->text();
  if (auto* memo = as<MemoBox>(control)) return memo->text();
  if (auto* check = as<CheckBox>(control)) return check->isChecked() ? "Y" : "N";
  if (auto* dropDown = as<DropDown>(control)) return dropDown->text(0);
  if (auto* group = as<RadioGroup>(control)) {
    // Choices count from 1, so a choice outside the options, such as 0, reads as empty text.
    const bool chosen = group->choice() >= 1 && group->choice() <= std::ssize(group->options());
    return chosen ? group->options()[group->choice() - 1].caption : "";
  }
  if (auto* browser = as<RowBrowser>(control)) {
    // A browser reads as the first cell of its current row.
    return browser->index() == kNoRow ? "" : cellTexts(*browser, browser->index()).front();
  }
  return control.caption();
}

std::string underlinedLetter(Control& control) {
  const auto* label = qobject_cast<const QLabel*>(&control.view().widget());
  if (label == nullptr || label->textFormat() != Qt::RichText) return "";
  const std::string shown = theme::fromQt(label->text());
  return textBefore(textAfter(shown, "<u>"), "</u>");
}

TextRows rowsOf(Control& control) {
  if (auto* dropDown = as<DropDown>(control)) return dropDown->rows();
  TextRows rows;
  if (auto* browser = as<RowBrowser>(control)) {
    for (int row = 0; row < browser->rowCount(); ++row) rows.push_back(cellTexts(*browser, row));
  } else if (auto* group = as<RadioGroup>(control)) {
    for (const RadioGroup::Option& option : group->options()) rows.push_back({option.caption});
  }
  return rows;
}

std::string describe(Form& form) {
  std::vector<std::string> names;
  for (Control* control : controlsInView(form)) {
    if (!as<Label>(*control) && !nameOf(*control).empty()) names.push_back(quoted(*control));
  }
  return "the form \"" + trim(form.caption()) + "\" with " + join(names, ", ");
}

// Each control is compared only with those placed before it, so an overlapping pair is reported
// once.
std::vector<std::string> layoutFaults(Form& form) {
  std::vector<std::string> faults;
  std::vector<std::pair<Control*, QRect>> placed;
  for (Control* control : controlsInView(form)) {
    const QWidget& widget = control->view().widget();
    if (widget.property(kCutCaptionsName).toBool())
      faults.push_back(quoted(*control) + " cuts its tabs short");
    // A panel lies under the controls it holds and would overlap each of them; a blank label has
    // no text to lose.
    if (as<Panel>(*control) || (as<Label>(*control) && isBlank(control->caption()))) continue;
    const bool hasCaption =
        as<Label>(*control) || as<Button>(*control) || as<CheckBox>(*control) || as<RadioGroup>(*control);
    const bool isSquashed = widget.height() < widget.minimumSizeHint().height();
    // Controls with a caption must have room for it in both directions. The others, such as text
    // boxes, may be narrower than their hint but not lower.
    if (hasCaption ? isCutOff(widget) : isSquashed) faults.push_back(quoted(*control) + " is clipped");
    if (sticksOut(widget)) faults.push_back(quoted(*control) + " is partly out of view");
    // Layered widgets may share a place, so they are neither compared with the others nor kept for
    // later comparisons.
    if (isLayered(widget)) continue;
    for (const auto& [other, area] : placed) {
      if (area.intersects(areaInView(widget)))
        faults.push_back(quoted(*control) + " overlaps " + quoted(*other));
    }
    placed.emplace_back(control, areaInView(widget));
  }
  return faults;
}

// The card is the nearest Surface around the control, never the control itself. In a card of 400
// by 300, a control of 100 by 40 at (20, 30) gives 20, 30, 280 and 230. Without a card all four
// are -1.
std::array<int, 4> marginsInCard(Control& control) {
  const QWidget& widget = control.view().widget();
  const QWidget* card = widget.parentWidget();
  while (card != nullptr && dynamic_cast<const Surface*>(card) == nullptr) card = card->parentWidget();
  if (card == nullptr) return {-1, -1, -1, -1};
  const QPoint at = widget.mapTo(card, QPoint(0, 0));
  return {at.x(), at.y(), card->width() - at.x() - widget.width(), card->height() - at.y() - widget.height()};
}

int widthShortfall(Control& control) {
  // Measured against the preferred width, which can be more than the minimum that layoutFaults
  // asks for.
  const QWidget& widget = control.view().widget();
  return std::max(0, widget.sizeHint().width() - widget.width());
}

}  // namespace rvde
