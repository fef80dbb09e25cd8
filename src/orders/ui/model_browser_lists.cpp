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
  // Mends: a caption compared by its beginning would keep "Casement"'s models under "Casement Left", the
  // wrong style's models to choose from; so a move to another row refills the lists to its right.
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
  // Headings show no underlined letter; the browser gives each list its F key and its Alt key.
  layOut(Across{
      Grow{Column{Heading{"[F2]  Series"}, series}, 2},
      Grow{Column{Heading{"[F3]  Styles"}, styles}, 2},
      Grow{Column{Heading{"[F4]  Models"}, models}, 4},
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
