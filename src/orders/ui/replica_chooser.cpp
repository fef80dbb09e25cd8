/*
 * Lets the user pick a quote from a family and say whether and how it is to be replicated.
 * `combrowreplica` fetches the family, runs the chooser when there is one, and reads its choice
 * after it closes. The choice starts as the family's first quote without a numbering, and `choose`
 * alone replaces it, so closing in any other way leaves that answer.
 */
#include "orders/ui/replica_chooser.h"

#include <algorithm>

#include "platform/forms/forms.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using namespace forms;

class ReplicaChooser : public Form {
 public:
  ReplicaChooser(const OpenOrder& quote, std::vector<Row> family)
      : Form(quote.session().caption("Quote Replication")),
        family_(std::move(family)),
        choice_{family_.front()} {
    // Fills the list before the window runs, so that `choose` finds a current row.
    listFamily(quote.header());
    layOut(Column{quotes_, numbering_, Buttons{replicate_}});

    quotes_.onDoubleClick([this] { choose(std::nullopt); }).onRightClick([this] { focusNext(); });
    // Enter and Space move on to the next control without choosing; other keys are reported as not
    // handled.
    quotes_.onKey(
        [this](KeyStroke stroke) { return (stroke == Key::Enter || stroke == Key::Space) && focusNext(); });
    replicate_.key(Key::F10).accessKey('R').primary().onRightClick([this] { close(); }).onRun([this] {
      // Choices count from 1, in the order of the labels given to `numbering_`.
      choose(numbering_.choice() == 1 ? ReplicaNumber::LetterSuffix : ReplicaNumber::NextQuoteNumber);
    });
    body().onRightClick([this] { close(); });
    closeOnEscape();
  }

  const ReplicaChoice& choice() const { return choice_; }

 private:
  void listFamily(const Row& current) {
    TextRows rows;
    for (const Row& header : family_) rows.push_back({header[fwkorderno], header[frepnotes]});
    quotes_.columns({{"Quote #", 12}, {"Replication Reference", 42}}).lines(8).setRows(std::move(rows));
    // A quote that isn't found among the family's rows puts the highlight on the first one.
    const auto place = std::ranges::find(family_, current);
    quotes_.setIndex(place == family_.end() ? 0 : static_cast<int>(place - family_.begin()));
  }

  void choose(std::optional<ReplicaNumber> numbering) {
    // The list's rows stand in the order of `family_`, so its index serves for both.
    choice_ = {family_.at(quotes_.index()), numbering};
    accept();
  }

  // Must stay declared before `choice_`, which is initialised from its first row.
  const std::vector<Row> family_;
  ReplicaChoice choice_;
  ListBox quotes_;
  RadioGroup numbering_{"Use an Alpha extension on the current Quote Number",
                        "Use the next available system assigned Quote Number"};
  Button replicate_{"[F10]  Replicate the Currently Selected Quote"};
};

}  // namespace

ReplicaChoice combrowreplica(const OpenOrder& quote, const forms::Control* below) {
  std::vector<Row> family = quoteFamily(quote.tables(), quote.number());
  // The chooser takes the first row of the family unchecked, so an empty one must not reach it.
  if (family.empty()) return {quote.header()};
  ReplicaChooser chooser(quote, std::move(family));
  if (below != nullptr) chooser.placeUnder(*below);
  chooser.run();
  return chooser.choice();
}

}  // namespace rvde
