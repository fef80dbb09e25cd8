#pragma once

// The plant's material costing: one run costs an order or one of its lines from the bills of material,
// records what each unit uses in the order's material transactions, and moves the parts' committed stock.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/named_values.h"
#include "platform/tables/table.h"
#include "session/line_unit.h"

namespace rvde {

class OpenOrder;
struct CostSheet;
class IguCosting;

/// The choices of a caller besides the order and the action.
struct CostChoices {
  std::string barCode;
  bool ignoreWasteAdd = false;
  bool ignoreStockGlass = false;
  bool ignoreBuyOut = false;
  /// Only the bill-of-material lines of this alternate code, and with it only this sub-unit.
  std::string singlePart;
  std::string singlePartUnit;
  /// Replaces every unit's quantity; 0 is none.
  int quantityOverride = 0;
  /// "L" or "R": the tempered sash of an XOX slider.
  std::string xoxSash;
  /// Whether the run may move stock. Pricing a loose lite moves none, though it logs what its scripts get
  /// wrong.
  bool records = true;
};

/// One costing run over an order's tables. Make one, `run` it once, read the result.
class CostRun {
 public:
  explicit CostRun(const OpenOrder& order, CostChoices choices = {});

  /// Runs `action` ("VALIDATE", "UNRECORDED_COST_ARRAY", ...; whole and case-blind) on the order number, or
  /// on the order number, a point and one line's serial. Answers the material cost after it.
  Decimal run(std::string_view orderArgument, std::string_view action);

  /// What this run writes into `fvalidated` of each transaction that it posts.
  const std::string& sessionTag() const { return cSessionTag; }

  /// For the one-part cost: a copy of the line, and one of its sub-units, to cost in the place of the stored
  /// rows.
  void useRows(LineUnit rows) { givenRows_ = std::move(rows); }

 private:
  friend class IguCosting;
  enum class Posting { None, UpdateRecords, UnrecordedOnly };

  // The walk of the bill of material.
  void cycleOrder();
  void costLine(Row& line);
  Decimal cycleBom(const Row& unit, const Row& line);
  void costMemoLine(std::string_view memoLine, const Row& unit, const Row& line, Decimal& unitCost);
  bool takePart(const Row& unit);
  Decimal applyFormula(const Row& unit, const Row& line);
  Decimal usageWithWaste();
  Decimal calcCosts(const Row& unit, const Row& line);
  std::string modelSubstitution(const std::string& model) const;
  std::string balanceAltCode(std::string_view balancePart) const;
  Decimal balancerCost();
  Decimal screenCost() const;
  Decimal foamCostPerWindow() const;
  Decimal paintCostPerWindow(const Row& unit, const Row& line);
  Decimal glazeCostPerUnit(Row& unit, bool vent, bool triple);
  NamedValues formulaNames(const Row& unit, const Row& line, std::span<const std::string> wanted) const;
  std::optional<Value> formulaValue(const Row& row, std::string_view name) const;
  /// The run's state under its members' names, as a cost script may read it.
  NamedValues runState() const;

  // The material transactions.
  void postPart();
  void updateExistingKxwtxnRecord(Row& record);
  /// Takes the run's figures into the row and moves the stock by the change. Answers the row's own part, or
  /// nothing when the part master no longer holds it (the figures then stay).
  std::optional<Row> takeCriticalChange(Row& record);
  void takeFigures(Row& record) const;
  bool strayedFromPart(const Row& record, const Row& part) const;
  void followPart(Row& record, const Row& part);
  void createAndUpdateNewKxwtxnRecord(bool partFound);
  void validateRecord(Row& record);
  void adjustCommitted(Decimal usage, Decimal factor, const Row& part);
  void deleteRecords(Rows records);
  void writeBomFormulaError(std::string_view model, std::string_view color, std::string_view altCode,
                            std::string_view partNo, std::string_view bomUi, std::string_view text);

  // The cost sheet.
  void buildCostArray();
  void buildUnrecordedArray();

  const OpenOrder& order_;
  const CostChoices choices_;
  std::optional<LineUnit> givenRows_;
  /// Opened only by the actions that read or write transactions, which dealers have none of.
  Table& materials() const;
  Table& items_;
  Decimal& matCost_;
  CostSheet& sheet_;

  /// The names that a formula may read of the rows of one layout, each "l" and a field's name less its first
  /// letter, with the column of the field that gives it; found once for each layout that the run meets.
  struct FormulaFields {
    Layout layout;
    std::map<std::string, int, std::less<>> columns;
  };
  mutable std::vector<FormulaFields> formulaFields_;

  // The run's state.
  Posting cPostingAction = Posting::None;
  std::string cCostAction;
  std::string cMachineUser;
  std::string cSessionTag;
  std::string cWkOrderNo;
  std::string cPassedSerialNo;
  std::string cSerialNo;
  std::string cSerialNo2;
  int cItemNo = 0;
  std::string cModelNo;
  std::string cColor;
  std::string cLine;
  Decimal cQty;
  Decimal cHorMfSize;
  Decimal cVerMfSize;
  std::string cFoam;
  Decimal cHorSash2;
  Decimal cVerSash2;
  bool cUseModSub = false;

  // The bill-of-material line and the part being costed.
  std::string cAltCode;
  std::string cBomUi;
  std::string cRtg;
  std::string cFormula;
  std::optional<Row> cPart;
  std::string cPartNo;
  std::string cCostCat;
  std::string cDescript;
  std::string cUsageAi;
  std::string cPriVendor;
  std::string cWasteAdd;
  std::string lDescriptMod;
  Decimal cCost;
  Decimal cUseToOrd;
  Decimal cPickToUse;
  Decimal cBurnIn;
  Decimal cUsePer;
  Decimal cUseTot;
  Decimal cWasteNet;
  Decimal cCostPer;
  Decimal cCostTot;
};

/// The error value of a usage formula.
inline const Decimal kFormulaError = Decimal(-0.999);

}  // namespace rvde
