// The walk of each unit's bill of material: which part each line names, how much of it one unit uses, and
// what that costs.

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "costing/cost_run.h"
#include "costing/cost_sheet.h"
#include "costing/stock_screens.h"
#include "geometry/stock_glass.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/script/expression.h"
#include "platform/script/script.h"
#include "platform/script/tree.h"
#include "schema/kxitm.h"
#include "schema/kxwin.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

/// The colour whose bill of material a line uses. Case counts: "bk" is mapped, "Bk" is not.
std::string bomColorOfLine(const std::string& color) {
  for (const std::string_view white : {"BW", "bW", "BK", "bk", "mW", "mv"}) {
    if (color == white) return "WH";
  }
  for (const std::string_view almond : {"BA", "bA", "mA"}) {
    if (color == almond) return "AD";
  }
  return color;
}

bool isGlassLike(std::string_view partNo) {
  for (const std::string_view part : {"GLASS", "GLASS2", "SCREEN", "BALANCE", "BALANCE2"}) {
    if (sameText(partNo, part)) return true;
  }
  return false;
}

/// The number that the text begins with, or 0.
Decimal leadingNumber(std::string_view text) {
  const std::string trimmed = trim(text);
  size_t end = 0;
  if (end < trimmed.size() && (trimmed[end] == '-' || trimmed[end] == '+')) ++end;
  while (end < trimmed.size() &&
         (std::isdigit(static_cast<unsigned char>(trimmed[end])) || trimmed[end] == '.')) {
    ++end;
  }
  while (end > 0) {
    if (const std::optional<Decimal> number = Decimal::parse(trimmed.substr(0, end))) return *number;
    --end;
  }
  return 0;
}

bool paintsWindow(const Row& unit) {
  const std::string code = padRight(unit[faccy], 4).substr(0, 4);
  for (const std::string_view none : {"    ", "NONO", "--NO", "NO--", "--NE", "NONE", "----"}) {
    if (code == none) return false;
  }
  return true;
}

/// The value of an expression, or nothing when it fails or is no number.
std::optional<Decimal> numberOf(std::string_view text, const NamedValues& names) {
  try {
    const Value value = Expression(text).evaluate(names);
    if (value.type() != Value::Type::Number) return {};
    return value.number();
  } catch (const ScriptError&) {
    return {};
  } catch (const ArithmeticError&) {
    return {};
  }
}

/// The names that a formula reads, or none when it cannot be read: its evaluation then fails alike.
std::vector<std::string> namesReadBy(std::string_view text) {
  try {
    const Expression formula(text);
    const std::span<const std::string> names = formula.names();
    return {names.begin(), names.end()};
  } catch (const ScriptError&) {
    return {};
  } catch (const ArithmeticError&) {
    return {};
  }
}

/// The number that a script's returned text begins with; `more` gives the names that it reads besides
/// `names`.
std::optional<Decimal> returnedNumberOf(std::string_view text, const NamedValues& names,
                                        const Script::MoreNames& more) {
  try {
    const ScriptOutcome outcome = Script(text).run(names, {}, more);
    if (!outcome.returned || outcome.returned->type() != Value::Type::Text) return {};
    // Read as the script's own VAL reads it: the number the text begins with, so an empty answer is no foam.
    return val(outcome.returned->text());
  } catch (const ScriptError&) {
    return {};
  } catch (const ArithmeticError&) {
    return {};
  }
}

}  // namespace

void CostRun::cycleOrder() {
  cUseModSub = order_.header()[fusemodsub];
  if (givenRows_) return costLine(givenRows_->line);
  if (cPassedSerialNo.empty()) {
    for (Row& line : order_.lines()) costLine(line);
    return;
  }
  std::optional<Row> line = order_.line(trim(cPassedSerialNo));
  if (line) costLine(*line);
}

void CostRun::costLine(Row& line) {
  Decimal lineTotal = 0;
  const int quantity = line[fqty];
  const int units = line[fnumunits];
  const bool tbar = line[ftbar];
  const Decimal available = line[favailcomp];
  const Decimal whole = units <= 0 || tbar ? Decimal(quantity) : Decimal(quantity) * units;
  const bool walked = cPostingAction == Posting::UnrecordedOnly || available == whole;
  if (!sameText(trim(line[fline]), "TEVR2")) {
    cItemNo = line[fitemno];
    cModelNo = modelSubstitution(line[fmodelno]);
    cColor = bomColorOfLine(line[fcolor]);
    cHorMfSize = line[fhormfsize];
    cVerMfSize = line[fvermfsize];
    cHorSash2 = line[fhorsash2];
    cVerSash2 = line[fversash2];
    cFoam = line[ffoam];
    cQty = choices_.quantityOverride > 0 ? choices_.quantityOverride : quantity;
    cSerialNo = line[fserialno];
    cSerialNo2 = cSerialNo;
    cLine = line[fline];
    if (walked) lineTotal += cycleBom(line, line);
    if (units > 0) {
      const std::string singleUnit = upper(trim(choices_.singlePartUnit));
      std::vector<Row> subUnits;
      if (givenRows_ && givenRows_->isSubUnit()) {
        subUnits.push_back(givenRows_->unit);
      } else if (!givenRows_) {
        for (Row& unit : order_.unitsOf(line)) subUnits.push_back(unit);
      }
      for (Row& unit : subUnits) {
        cSerialNo = unit[fserialno];
        cModelNo = unit[fmodelno];
        cColor = unit[fcolor];
        cHorMfSize = unit[fhormfsize];
        cVerMfSize = unit[fvermfsize];
        cQty = choices_.quantityOverride > 0 ? choices_.quantityOverride : unit[fqty];
        cLine = unit[fline];
        const bool asked = choices_.singlePart.empty() || sameText(trim(unit[fserialno]), singleUnit);
        if (walked && asked) lineTotal += cycleBom(unit, line);
      }
    }
  }
  if (walked && choices_.singlePart.empty()) line.set(fmat_cost, lineTotal);
}

Decimal CostRun::cycleBom(const Row& unit, const Row& line) {
  const Session& session = order_.session();
  std::string model = cModelNo;
  const std::optional<Row> window =
      session.reference(kxwin::table).find(kxwin::FMODELNO, padRight(cModelNo, 15));
  if (window && occursInAnyCase("SPECIAL", (*window)[kxwin::fclass])) {
    model = beginsWith(cModelNo, "IGU") ? cModelNo.substr(0, 3) : cModelNo.substr(0, 4);
  }
  const std::optional<Row> bill =
      session.reference(kxbom::table).find(kxbom::FMODELNO, padRight(model, 15) + padRight(cColor, 2));
  if (!bill) return 0;
  Decimal unitCost = 0;
  std::string text = (*bill)[kxbom::fbillofmat];
  for (char& c : text) {
    if (c == '\n') c = '\r';
  }
  for (const std::string& memoLine : words(text, "\r")) {
    if (isBlank(memoLine)) continue;
    costMemoLine(memoLine, unit, line, unitCost);
  }
  return unitCost;
}

void CostRun::costMemoLine(std::string_view memoLine, const Row& unit, const Row& line, Decimal& unitCost) {
  std::string columns(memoLine);
  if (columns.size() < 28) columns.resize(28, ' ');
  cAltCode = upper(trim(columns.substr(0, 15)));
  cBomUi = columns.substr(15, 10);
  cRtg = upper(trim(columns.substr(25, 3)));
  cFormula = trim(columns.substr(28));
  if (!choices_.singlePart.empty() && !sameTextAnyCase(cAltCode, choices_.singlePart)) return;
  if (!choices_.ignoreStockGlass && (cAltCode == "GLASS" || cAltCode == "GLASS2")) {
    const bool fixed = cAltCode == "GLASS";
    Row& writable = const_cast<Row&>(unit);
    const std::optional<std::string> stock =
        checkforstockglass(order_.session(), StockLite::of(unit, fixed ? Lite::Fixed : Lite::Vent));
    if (stock) {
      writable.set(fixed ? fstkgl1 : fstkgl2, true);
      writable.set(fixed ? figusub1 : figusub2, trim(*stock));
      cAltCode = trim(*stock);
    }
  }
  if (cAltCode == "SCREEN" && unit[fsashes] > 0) {
    // The screen vendor's stock screen, where it has one, is bought in place of a made-up screen.
    const std::string model = unit.padded(fmodelno);
    const std::string colour = unit.padded(fcolor);
    const std::string code = unit.padded(fscreen);
    const std::string stock = screenisstock(
        order_.session(), {model, unit[fhormfsize], unit[fvermfsize], colour, unit[fwindows], code});
    if (!stock.empty()) cAltCode = stock;
  }
  if (cAltCode == "BALANCE") cAltCode = balanceAltCode(unit[fbal1]);
  if (cAltCode == "BALANCE2") cAltCode = balanceAltCode(unit[fbal2]);
  if (!takePart(unit)) return;
  cUsePer = choices_.quantityOverride > 0 && occursInAnyCase("GLASS", cPartNo)
                ? Decimal(choices_.quantityOverride)
                : applyFormula(unit, line);
  if (cUsePer <= 0) {
    cUsePer = 0;
    return;
  }
  const Decimal withWaste = usageWithWaste();
  cWasteNet = withWaste - cUsePer;
  cUsePer = round(withWaste, 4);
  cUseTot = round(cUsePer * cQty, 4);
  cCostPer = round(calcCosts(unit, line), 4);
  cCostTot = round(cCostPer * cQty, 4);
  unitCost += cCostTot;
  if (!lDescriptMod.empty()) cDescript = lDescriptMod;
  if (cPostingAction == Posting::UpdateRecords) postPart();
  if (cPostingAction == Posting::UnrecordedOnly) buildUnrecordedArray();
}

/// Reads the part of `cAltCode`: false when there is none to cost.
bool CostRun::takePart(const Row&) {
  cUsePer = cUseTot = cCostPer = cCostTot = cCost = cUseToOrd = cPickToUse = cBurnIn = cWasteNet = 0;
  cPartNo.clear();
  cCostCat.clear();
  cDescript.clear();
  cUsageAi.clear();
  cPriVendor.clear();
  cWasteAdd.clear();
  cPart.reset();
  const Rows candidates = items_.rowsBeginning(kxitm::FALTCODE, padRight(cAltCode, 15));
  std::optional<Row> first;
  for (Row& part : candidates) {
    if (!sameText(part[kxitm::faltcode], cAltCode)) continue;
    if (!first) first = part;
    if (part[kxitm::fcycle]) {
      cPart = part;
      break;
    }
  }
  if (!first) {
    if (cPostingAction == Posting::UpdateRecords) createAndUpdateNewKxwtxnRecord(false);
    return false;
  }
  if (!cPart) return false;
  const Row& part = *cPart;
  cPartNo = trimRight(part[kxitm::fpartno]);
  cCostCat = trimRight(part[kxitm::fcostcat]);
  cDescript = trimRight(part[kxitm::fdesc]);
  cCost = part[kxitm::fcost];
  cUsageAi = part[kxitm::fusageai];
  cUseToOrd = part[kxitm::fusetoord];
  cPickToUse = part[kxitm::fpicktouse];
  cPriVendor = trimRight(part[kxitm::fprivendor]);
  cBurnIn = part[kxitm::fburnin];
  if (!choices_.ignoreWasteAdd) cWasteAdd = trim(part[kxitm::fwasteadd]);
  lDescriptMod.clear();
  return true;
}

/// The value of the field of the row that a formula reads as `name`, if the row has one.
std::optional<Value> CostRun::formulaValue(const Row& row, std::string_view name) const {
  const Layout& layout = row.layout();
  auto known = std::ranges::find_if(formulaFields_, [&](const FormulaFields& fields) {
    return &fields.layout.columns() == &layout.columns();
  });
  if (known == formulaFields_.end()) {
    FormulaFields fields{.layout = layout, .columns = {}};
    for (int column = 0; const Field& field : layout.fields()) {
      const std::string fieldName = field.name();
      if (field.type != FieldType::General && fieldName.size() >= 2) {
        fields.columns.insert_or_assign("l" + fieldName.substr(1), column);
      }
      ++column;
    }
    formulaFields_.push_back(std::move(fields));
    known = std::prev(formulaFields_.end());
  }
  const auto found = known->columns.find(name);
  if (found == known->columns.end()) return {};
  return row.value(layout.fields()[found->second]);
}

/// Each name of `wanted` as the last of these gives it: the unit's fields, a sub-unit's line's T-bar and
/// foam ("ltbar", "lfoam"), its model's fields and the header's, each under "l" and its name less its first
/// letter.
NamedValues CostRun::formulaNames(const Row& unit, const Row& line,
                                  std::span<const std::string> wanted) const {
  NamedValues names;
  std::optional<Row> window;
  bool windowSought = false;
  for (const std::string& name : wanted) {
    if (std::optional<Value> value = formulaValue(order_.header(), name)) {
      names.set(name, std::move(*value));
      continue;
    }
    if (!windowSought) {
      window = order_.session().reference(kxwin::table).find(kxwin::FMODELNO, padRight(unit[fmodelno], 15));
      windowSought = true;
    }
    if (std::optional<Value> value = window ? formulaValue(*window, name) : std::nullopt) {
      names.set(name, std::move(*value));
    } else if (unit != line && name == "ltbar") {
      names.set(name, Value(static_cast<bool>(line[ftbar])));
    } else if (unit != line && name == "lfoam") {
      names.set(name, Value(line[ffoam]));
    } else if (std::optional<Value> own = formulaValue(unit, name)) {
      names.set(name, std::move(*own));
    }
  }
  return names;
}

Decimal CostRun::applyFormula(const Row& unit, const Row& line) {
  // Read afresh for each formula: an earlier line of the bill may have marked a lite of the unit as stock.
  // Only the names that the formula reads are looked up; a script's are looked up as it reads them.
  const auto readNames = [&] {
    NamedValues names = formulaNames(unit, line, namesReadBy(cFormula));
    names.set("lburnin", Value(cBurnIn));
    return names;
  };
  const auto lookUpName = [&](std::string_view name) -> std::optional<Value> {
    const std::string wanted[] = {std::string(name)};
    const NamedValues names = formulaNames(unit, line, wanted);
    const Value* value = names.find(name);
    if (!value) return std::nullopt;
    return *value;
  };
  std::optional<Decimal> usage;
  if (isGlassLike(cPartNo)) {
    usage = leadingNumber(cFormula);
  } else if (sameText(cPartNo, "PAINTWINDOW")) {
    usage = paintsWindow(unit) ? leadingNumber(cFormula) : Decimal(0);
  } else if (sameText(cPartNo, "FOAM")) {
    const std::string foam = trim(line[ffoam]);
    if (foam != "T" && foam != "M") {
      usage = 0;
    } else if (unit == line) {
      usage = numberOf(cFormula, readNames());
    } else if (!line[ftbar]) {
      usage = returnedNumberOf(cFormula, NamedValues{{"lburnin", Value(cBurnIn)}}, lookUpName);
    } else {
      usage = 0;
    }
  } else {
    usage = numberOf(cFormula, readNames());
  }
  const Decimal result = usage.value_or(kFormulaError);
  if (result == kFormulaError) {
    writeBomFormulaError(unit[fmodelno], unit[fcolor], cAltCode, cPartNo, cBomUi, cFormula);
  }
  return result;
}

/// The usage with the part's waste: the expression reads the run's state, the usage just worked out being
/// `cUsePer`, and `lburnin`.
Decimal CostRun::usageWithWaste() {
  if (cWasteAdd.empty()) return cUsePer;
  NamedValues names = runState();
  names.set("lburnin", Value(cBurnIn));
  const std::optional<Decimal> usage = numberOf(cWasteAdd, names);
  if (usage) return *usage;
  // Unlike a bill's formula, a part's waste has no error entry of its own: the run stops as any unexpected
  // failure does, and the save that asked for it stores nothing.
  throw ScriptError(fmt::format("The waste of part {} cannot be worked out: {}", trim(cPartNo), cWasteAdd));
}

Decimal CostRun::calcCosts(const Row& unit, const Row& line) {
  if (sameText(cPartNo, "SCREEN")) return screenCost();
  if (sameText(cPartNo, "PAINTWINDOW")) return paintCostPerWindow(unit, line);
  if (sameText(cPartNo, "FOAM")) return foamCostPerWindow();
  if (sameText(cPartNo, "BALANCE") || sameText(cPartNo, "BALANCE2")) return balancerCost();
  for (const std::string_view glass : {"GLASS", "GLASS2"}) {
    if (!sameText(cPartNo, glass)) continue;
    if (trim(unit[fglstr]) == "00") return 0;
    return glazeCostPerUnit(const_cast<Row&>(unit), glass == "GLASS2", unit[fig_lites] == 3);
  }
  if (cUseToOrd == 0) return round(cCost * cUsePer, 4);
  return round(cCost * cUsePer / cUseToOrd, 4);
}

}  // namespace rvde
