/*
 * Shows the modal catalogue browser and hands back the number of the model picked. A series
 * decides the styles on offer, and a style decides the models: queryClass fills the styles and
 * goes on to queryModel, which fills the models and ends in showCaption. The callbacks given to
 * lists_ enter that chain at the level that changed, so the lists below it and the caption follow.
 */
#include "line_form/model_browser.h"

#include <algorithm>

#include "line_form/model_groups.h"
#include "orders/ui/model_browser_lists.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using namespace forms;

class ModelBrowser : public Form {
 public:
  explicit ModelBrowser(const OpenOrder& order);

  std::string selectedModel() const { return lists_.selectedModel(); }

 private:
  void leadToList(Key functionKey, char accessLetter, ListBox& list);
  void queryClass();
  void queryModel();
  void showCaption();
  // The series row number is used as the index into modelGroups, so the two must stay in step,
  // dividing rows included.
  const ModelGroup& group() const { return modelGroups()[lists_.series.index()]; }

  const OpenOrder& order_;
  Label groupName_{"", TextStyle::Heading};
  MemoBox description_;
  Button accept_{"[F5]  Accept"};
  Button cancel_{"[ESC] or [F12]  Cancel"};
  // Declared after both buttons because the constructor hands them to it, and members are built in
  // order of declaration.
  ModelBrowserLists lists_;
};

ModelBrowser::ModelBrowser(const OpenOrder& order)
    : Form(""),
      order_(order),
      lists_({.queryClass = [this](const std::string&) { queryClass(); },
              .queryModel = [this](const std::string&) { queryModel(); },
              .modelChanged = [this] { showCaption(); },
              .modelChosen = [this] { accept(); }},
             cancel_, accept_) {
  layOut(Column{groupName_, description_, Grow{lists_}, Buttons{accept_, cancel_}});
  setSize(940, 600);
  description_.lines(5).readOnly().enabled(false).tabStop(false).named("description");
  accept_.key(Key::F5).accessKey('A').primary().onRun([this] { accept(); });
  cancel_.key(Key::F12).accessKey('C').cancels().onRun([this] { close(); });
  withoutControlBox();
  leadToList(Key::F2, 'S', lists_.series);
  leadToList(Key::F3, 'T', lists_.styles);
  leadToList(Key::F4, 'M', lists_.models);

  std::vector<std::string> names;
  // Blank groups are added too; leaving them out would shift each later row onto the wrong group.
  for (const ModelGroup& listed : modelGroups()) names.emplace_back(listed.name);
  lists_.showSeries(names);
  queryClass();
}

void ModelBrowser::leadToList(Key functionKey, char accessLetter, ListBox& list) {
  for (const KeyStroke stroke : {KeyStroke(functionKey), alt(accessLetter)})
    key(stroke, [&list] { list.enter(); });
}

/// Stays on the same style where the new group has it.
void ModelBrowser::queryClass() {
  groupName_.setText(group().name.empty() ? " " : std::string(group().name));
  description_.setText(group().description);

  // Read before showStyles replaces the list that holds it.
  const std::string before = lists_.styles.text();
  const std::vector<std::string> styles = stylesOf(order_, group());
  const auto same =
      std::ranges::find_if(styles, [&before](const std::string& style) { return beginsWith(style, before); });
  lists_.showStyles(styles);
  // The match is by beginning: "Picture" would also settle on "Picture Window". The index is set
  // before queryModel, which reads the style from the list.
  if (same != styles.end()) lists_.styles.setIndex(static_cast<int>(same - styles.begin()));
  queryModel();
}

void ModelBrowser::queryModel() {
  TextRows rows;
  for (const ListedModel& model : modelsOf(order_, group(), lists_.styles.text())) {
    rows.push_back({model.description, model.number});
  }
  lists_.showModels(std::move(rows));
  showCaption();
}

void ModelBrowser::showCaption() {
  setCaption(order_.session().caption(lists_.models.text() + "    -    Model #  " + selectedModel()));
}

}  // namespace

std::string combrowmodsalternate(const OpenOrder& order) {
  ModelBrowser browser(order);
  // An empty answer makes the model box keep its text, as place ignores blanks.
  return browser.run() ? browser.selectedModel() : "";
}

}  // namespace rvde
