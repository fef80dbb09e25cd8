#include "orders/ui/model_browser_lists.h"

#include "platform/base/text.h"
#include "platform/forms/arrangement.h"

namespace rvde {
namespace {

using namespace forms;

template <class Kind>
void leadSideways(Kind& control, Control& toLeft, Control& toRight) {
  control.onKey([&toLeft, &toRight](KeyStroke stroke) {
    if (stroke != Key::Left && stroke != Key::Right) return false;
    (stroke == Key::Left ? toLeft : toRight).enter();
    return true;
  });
}

void showFromTop(ListBox& list, TextRows rows) {
  list.setRows(std::move(rows));
  list.setIndex(0);
}

}  // namespace

ModelBrowserLists::ModelBrowserLists(Browser browser, Button& cancel, Button& accept)
    : browser_(std::move(browser)) {
  // Settles: the lists to the right refill on every move to another row. Where a row's caption is compared
  // whole with the choice made, that is the same thing, as a style, and a series other than the blank rows
  // that refill in any case, stands in its list once; where it is compared by its beginning, it keeps
  // "Slider 3-Lite" from showing the models of "Slider", the style that its caption begins with.
  series.named("series").scrollBars(ScrollBars::None).onChange([this] {
    browser_.queryClass(trim(series.text()));
  });
  styles.named("styles").scrollBars(ScrollBars::None).onChange([this] {
    browser_.queryModel(trim(styles.text()));
  });
  models.named("models")
      .scrollBars(ScrollBars::DownOnly)
      .columns({{}, {.width = 15}})
      .onChange(browser_.modelChanged)
      .onActivate(browser_.modelChosen);
  leadSideways(series, cancel, styles);
  leadSideways(styles, series, models);
  leadSideways(models, styles, accept);
  leadSideways(accept, models, cancel);
  leadSideways(cancel, accept, series);
  // The browser gives each list its F key and the Alt key of the letter underlined in its heading.
  layOut(Across{
      Grow{Column{Heading{"[F2]  Series", 'S'}, series}, 2},
      Grow{Column{Heading{"[F3]  Styles", 't'}, styles}, 2},
      Grow{Column{Heading{"[F4]  Models", 'M'}, models}, 4},
  });
}

void ModelBrowserLists::showSeries(const std::vector<std::string>& captions) {
  showFromTop(series, oneColumn(captions));
}

void ModelBrowserLists::showStyles(const std::vector<std::string>& captions) {
  showFromTop(styles, oneColumn(captions));
}

void ModelBrowserLists::showModels(TextRows rows) {
  showFromTop(models, std::move(rows));
}

std::string ModelBrowserLists::selectedModel() const {
  return models.text(1);
}

}  // namespace rvde
