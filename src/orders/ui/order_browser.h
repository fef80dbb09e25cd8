#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "orders/order_search.h"
#include "platform/forms/forms.h"

namespace rvde {

/// The search window: the orders of a set in a list that sorts by any column, under a search box for each.
class OrderBrowser : public forms::Form {
 public:
  /// Indexes into kSearchColumns.
  enum ListColumn { kDealer, kCompany, kNumber, kDealersNumber, kPurchaseOrder, kJobName, kJobAddress };

  /// It starts sorted by `column`, at `startValue` or as near to it as it can.
  explicit OrderBrowser(const OrderTables& tables, std::string_view startValue = {},
                        ListColumn column = kNumber);

  /// The header that was selected, once it has closed.
  const std::optional<Row>& selection() const { return selection_; }

 private:
  struct Sort {
    int column = kNumber;
    bool descending = true;

    friend bool operator==(const Sort&, const Sort&) = default;
  };

  /// Numbers are listed newest first, and texts from A.
  static Sort usualSortBy(int column);

  void arrange();
  void setUpGrid();
  void setUpSearchBoxes();
  void setUpFind();
  void setUpChoices();
  void setUpKeys();
  void startAt(std::string_view value, int column);

  void list();
  void sortBy(Sort sort);
  void clickHeading(int column);
  void toggleEditDateSort();
  void applyDealerFilter();

  void enterSearchBox(int column);
  void clearSearchBoxes(int kept = forms::kNoRow);
  void searchAsTyped(int column);
  void seek(int column, std::string_view text);
  void findFrom(int firstRow);
  bool handleSearchBoxKey(int column, forms::KeyStroke stroke);
  bool handleGridKey(forms::KeyStroke stroke);
  void goToCell(int column);
  void returnToGrid();

  bool currentIsOnHold() const;
  void select();
  void showSummary();
  void trackScreens();

  const OrderTables& tables_;
  Session& session_;
  OrderSearch search_;
  Sort sort_;

  /// The order that was last found or marked, to which F4 goes back.
  std::optional<Row> remembered_;
  std::optional<Row> selection_;

  forms::TextBox findText_;
  forms::Button find_{"[F8]  Find"};
  forms::Button findNext_{"[F9]  Find Next"};
  forms::Button goTop_{"[F10}  Go Top"};
  forms::CheckBox oneDealer_;
  forms::DropDown dealers_;
  forms::CheckBox byEditDate_{"Display items in the descending order of most recently edited."};
  forms::Button screens_{"[F1]  Def Screens"};
  std::array<forms::TextBox, kSearchColumns.size()> boxes_;
  forms::DataGrid grid_;
};

/// Runs the search window, and answers the header that the user selected.
std::optional<Row> combrowwom(const OrderTables& tables, std::string_view startValue = {});

}  // namespace rvde
