// The cost of one insulated lite of two or three panes: the vendor's price a square foot by glass type,
// coating and strength, the upcharges of its scripts, the area, and the charges a unit.

#include <fmt/core.h>

#include "costing/cost_run.h"
#include "costing/cost_scripts.h"
#include "geometry/stock_glass.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "schema/price_tables.h"
#include "session/business_constants.h"
#include "session/open_order.h"

namespace rvde {
namespace {

/// Where two panes and three differ.
struct Glazing {
  const TableDefinition& grid;
  std::string_view name;  // in the description
  std::string_view logPrefix;
  Decimal colouredSpacer;
  bool describesArea;
  int breatherTubes;
};

const Glazing kDual{igagrid::table, "Dual Glaze", "Dual Glaze IGU ", Decimal(0.60), true, 1};
const Glazing kTriple{igagrid3::table, "Triple Glaze", "Triple Glaze IGU ", Decimal(0.50), false, 2};

/// The fields of one lite.
struct LiteOf {
  const TextField& strength;
  const TextField& glassType;
  const TextField& coating;
  const LogicalField& tempered;
  const NumberField& width;
  const NumberField& height;
  const NumberField& area;
  const TextField& override;
  const TextField& third;   // fglselect1
  const TextField& first;   // fglselecta
  const TextField& middle;  // fglseleca1
  const TextField& fourth;  // fglseleca2
  const IntegerField& horizontalBars;
  const IntegerField& verticalBars;
  std::string_view kind;
};

const LiteOf kFixed{fglstr1,    fglassty1,  flowe1,     fgltmprd1,  fhorgl1,
                    fvergl1,    fglsqinch1, fglovride1, fglselect1, fglselecta,
                    fglseleca1, fglseleca2, fhorgrid1,  fvergrid1,  "Fixed"};
const LiteOf kVent{fglstr2,    fglassty2,  flowe2,     fgltmprd2,  fhorgl2,
                   fvergl2,    fglsqinch2, fglovride2, fglselect2, fglselectb,
                   fglselecb1, fglselecb2, fhorgrid2,  fvergrid2,  "Vent"};

bool oneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (const std::string_view each : codes) {
    if (sameText(code, each)) return true;
  }
  return false;
}

/// A pane spec's strength: after its first "-" when it begins with "T".
std::string paneStrength(std::string_view spec) {
  if (beginsWith(spec, "T")) {
    const size_t dash = spec.find('-');
    return dash == std::string_view::npos ? std::string() : std::string(spec.substr(dash + 1, 2));
  }
  return std::string(spec.substr(0, 2));
}

Decimal strengthValue(std::string_view code) {
  return Decimal::parse(trim(code)).value_or(0);
}

std::string mappedCoating(std::string_view glassType, const std::string& coating,
                          const std::string& coatingOrNo, bool triple) {
  const std::string type = trim(glassType);
  if (oneOf(type, {"81", "84", "85", "87"})) {
    static constexpr std::pair<std::string_view, std::string_view> kMap[] = {
        {"270", "i87"}, {"270N", "i87N"}, {"340", "i84"}, {"340N", "i84N"},
        {"452", "i85"}, {"452N", "i85N"}, {"366", "i81"}, {"366N", "i81N"}};
    for (const auto& [from, to] : kMap) {
      if (sameText(trim(coatingOrNo), from)) return std::string(to);
    }
    if (triple && sameText(trim(coatingOrNo), "31I")) return "31I";
    return "NO";
  }
  if (oneOf(type, {"42", "CR", "DF", "RD", "RN", "SC", "SG"})) {
    std::string part;
    if (triple) {
      for (const char c : coating) {
        if (c != 'N') part += c;
      }
      return part;
    }
    if (isBlank(coating) || occursInAnyCase(trim(coating), "N,NO,NONE")) return "NO";
    part = coating;
    for (char& c : part) {
      if (c == 'N') c = ' ';
    }
    return part;
  }
  return coatingOrNo;
}

}  // namespace

/// The costing of one insulated lite, step by step: the description grows as each upcharge is added, and
/// each script sees the inputs as the steps before it left them.
class IguCosting {
 public:
  IguCosting(CostRun& run, Row& unit, bool vent, bool triple)
      : run_(run),
        unit_(unit),
        session_(run.order_.session()),
        glazing_(triple ? kTriple : kDual),
        lite_(vent ? kVent : kFixed),
        vent_(vent),
        triple_(triple),
        coating_(isBlank(unit[lite_.coating]) ? unit[flowe] : unit[lite_.coating]),
        coatingOrNo_(isBlank(coating_) ? std::string("NO") : coating_),
        tempered_(unit[lite_.tempered]),
        model_(session_.reference(kxwin::table).find(kxwin::FMODELNO, padRight(unit[fmodelno], 15))),
        vendor_(trim(gigvendor)),
        scripts_(session_.reference(rvcstscrpt::table)),
        liteStrength_(unit[lite_.strength]),
        type_(unit[lite_.glassType]) {}

  /// Whether a stock lite stands in, which costs nothing here. Either way the unit says so: its stock flag
  /// and substitute follow this check.
  bool takesStockGlass() {
    // Mends: told to ignore stock glass, a lite that matches a stock unit would still be costed at 0 here,
    // as if the stock unit stood in, and the order's glass would go uncosted; the run prices every lite
    // from the vendor's grid instead, here as in the walk.
    if (run_.choices_.ignoreStockGlass) return false;
    // The lite's own strength as stored: a blank one is looked up blank, the record's strength not standing
    // in.
    StockLite lite = StockLite::of(unit_, vent_ ? Lite::Vent : Lite::Fixed);
    lite.strength = liteStrength_;
    const std::optional<std::string> stock = checkforstockglass(session_, lite);
    unit_.set(vent_ ? fstkgl2 : fstkgl1, stock.has_value());
    unit_.set(vent_ ? figusub2 : figusub1, stock ? trim(*stock) : std::string());
    if (!stock) return false;
    run_.cPartNo = trim(*stock);
    run_.lDescriptMod = glazing_.describesArea ? "-(" + trim(str(Decimal(0), 8, 4)) + " sf)" : "";
    return true;
  }

  Decimal cost() {
    setInputs();
    takeArea();
    const std::string key = padRight(
        vendor_ + padRight(type_, 2) + padRight(mappedCoating(type_, coating_, coatingOrNo_, triple_), 4),
        26);
    if (const std::optional<Row> price = session_.reference(glazing_.grid).find(igagrid::COSTING, key)) {
      const Row& row = *price;
      const std::string column = priceColumn();
      perFoot_ = row.has(column) ? row.value(column).number() : Decimal(0);
      addSquareFootUpcharges(row);
      before_ += description();
      addThicknessUpcharges();
      addFinishUpcharges();
    }
    Decimal cost = perFoot_ * area_;
    cost += breatherTubeCost(cost);
    cost += gridCost(cost);
    if (glazing_.describesArea) after_ += "-(" + trim(str(area_, 8, 4)) + " sf)";
    run_.lDescriptMod = before_ + after_;
    return round(cost * run_.cUsePer, 4);
  }

 private:
  void setInputs() {
    std::string scriptStrength = liteStrength_;
    if (triple_ && trim(liteStrength_) == "30" && tempered_) scriptStrength = "31";
    // Beside the values given below, a script reads the run's state under its members' names.
    inputs_ = run_.runState();
    inputs_.set("hold_usage", Value(run_.cUsePer));
    inputs_.set("lig_lites", Value(unit_[fig_lites]));
    inputs_.set("sglstr", Value(unit_[fglstr]));
    inputs_.set("sglstr12", Value(scriptStrength));
    inputs_.set("shorgl12", Value(unit_[lite_.width]));
    inputs_.set("svergl12", Value(unit_[lite_.height]));
    inputs_.set("linv_usage", Value(0));
    inputs_.set("lvndrcost", Value(0));
  }

  /// The model's fields are read by the scripts where the costed record has no field of that name: the
  /// record's own value is the one the unit is built with.
  const Row* modelRow() const { return model_ ? &*model_ : nullptr; }

  void logFailure(std::string_view what, const CostScript& script) {
    run_.writeBomFormulaError(run_.cModelNo, run_.cColor, run_.cAltCode, run_.cPartNo, run_.cBomUi,
                              fmt::format("{}{}\r\r{}", glazing_.logPrefix, what, trim(script.text())));
  }

  /// `lcost` of a script that exists and is not blank; 0 when it fails. Nothing when there is none. The
  /// script sees the cost a square foot as the upcharges before it left it.
  std::optional<Decimal> upcharge(std::string_view vendorPart, std::string_view part, std::string_view what) {
    const std::optional<CostScript> script = CostScript::find(scripts_, vendorPart, part);
    if (!script || isBlank(script->text())) return {};
    return upcharge(*script, perFoot_, what);
  }

  /// `lcost` of a found script, run with `lvndrcost` at the cost reached so far; 0 when it fails.
  Decimal upcharge(const CostScript& script, const Decimal& reached, std::string_view what) {
    inputs_.set("lvndrcost", Value(reached));
    const std::optional<Decimal> cost = script.amount("lcost", inputs_, &unit_, modelRow());
    if (!cost) logFailure(what, script);
    return cost.value_or(0);
  }

  /// The costing area, in square feet: by the vendor's GLASS script where it has one, else the lite's area
  /// times the usage, and never less than the lite's own area.
  void takeArea() {
    const Decimal squareFeet = unit_[lite_.area] / 144;
    if (const std::optional<CostScript> script = CostScript::find(scripts_, vendor_, "GLASS")) {
      const std::optional<Decimal> usage = script->amount("linv_usage", inputs_, &unit_, modelRow());
      if (usage) area_ = *usage;
      if (!usage) logFailure("Base Cost Formula Error:", *script);
    } else {
      area_ = round(squareFeet * run_.cUsePer, 0);
    }
    if (area_ <= 0) area_ = round(squareFeet, 0);
    inputs_.set("linv_usage", Value(area_));
    inputs_.set("lglassSF", Value(area_));
  }

  /// The strongest of the lite and its panes, as the price grid's columns name strengths.
  std::string strength(const std::string& third, const std::string& first) const {
    std::string s = upper(trim(isBlank(liteStrength_) ? unit_[fglstr] : liteStrength_));
    if (triple_) {
      for (std::string pane : {third, first, paneStrength(unit_[lite_.middle])}) {
        if (tempered_ && pane == "30") pane = "31";
        if (strengthValue(pane) > strengthValue(s)) s = pane;
      }
    } else {
      const bool laminated = oneOf(trim(type_), {"LM", "L9"});
      if (laminated ? strengthValue(third) < strengthValue(s) : strengthValue(third) > strengthValue(s)) {
        s = third;
      }
      if (strengthValue(first) > strengthValue(s)) s = first;
      if (unit_[filt] && s == "31") s = "30";
      if (tempered_ && s == "30") s = "31";
    }
    if (s == "60") s = "57";
    return s;
  }

  /// The price grid's column: a clear untempered pair under an override has a column of its own.
  std::string priceColumn() const {
    const std::string third = paneStrength(unit_[lite_.third]);
    const std::string first = paneStrength(unit_[lite_.first]);
    const std::string s = strength(third, first);
    const std::string pair = third + first;
    const bool clearPlain = sameText(trim(type_), "CL") &&
                            (isBlank(coating_) || occursInAnyCase(trim(coating_), "270N,366N,NO,NONO"));
    const std::string override = trim(unit_[lite_.override]);
    const bool plainDual = !triple_ && !tempered_ && clearPlain;
    if (plainDual && override == "TE" && oneOf(pair, {"2230", "3022", "2231", "3122"})) return "F2230";
    if (plainDual && override == "TZ" && oneOf(pair, {"2230", "3022", "2231", "3122"})) return "F2830";
    if (plainDual && override == "TS" && oneOf(pair, {"3039", "3930", "3139", "3931"})) return "F3039";
    if (vent_ && (run_.choices_.xoxSash == "L" || run_.choices_.xoxSash == "R")) {
      return "F" + std::string(s == "31" && unit_[fgltmprd2] ? "30" : s);
    }
    return "F" + std::string(tempered_ ? "T" : "") + s;
  }

  /// In-lite tempering, a special shape, and a lite larger than the grid's breaks.
  void addSquareFootUpcharges(const Row& row) {
    if (unit_[filt]) {
      if (const std::optional<Decimal> cost =
              upcharge(vendor_, "FILT", "In-Lite Tempered Upcharge Formula Error:")) {
        perFoot_ += *cost;
        before_ += "ILT-";
      }
    }
    if (model_ && occursInAnyCase("SHAPE", (*model_)[kxwin::fssclass])) {
      if (const std::optional<Decimal> cost =
              upcharge(vendor_, "SHAPEDGLASSADD", "Special Shapes Upcharge Formula Error:")) {
        perFoot_ += triple_ ? *cost : perFoot_ * *cost;
        before_ += triple_ ? "-SpecShape" : "SpecShape-";
      }
    }
    const Decimal perUnitArea = unit_[fqty] > 0 ? area_ / unit_[fqty] : area_;
    if (row[igagrid::fsfbreak2] > 0 && perUnitArea > row[igagrid::fsfbreak2]) {
      perFoot_ += perFoot_ * row[igagrid::fxpercnt2];
      before_ += "->" + trim(str(row[igagrid::fsfbreak2], 10, 0)) + "sf-";
    } else if (row[igagrid::fsfbreak] > 0 && perUnitArea > row[igagrid::fsfbreak]) {
      perFoot_ += perFoot_ * row[igagrid::fxpercnt];
      before_ += "->" + trim(str(row[igagrid::fsfbreak], 10, 0)) + "sf-";
    }
  }

  /// "Fixed IGU-Dual Glaze-Tmpr-i89-30mm-270": the lite, its glazing, tempering, type, strength and coating.
  std::string description() const {
    std::string main = fmt::format("{} IGU-{}", lite_.kind, glazing_.name);
    if (tempered_) main += "-Tmpr";
    if (triple_) {
      if (oneOf(trim(type_), {"81", "84", "85", "87"})) main += "-i89";
    } else {
      main += "-" + std::string(oneOf(trim(type_), {"81", "87"}) ? "i89" : trim(type_));
    }
    main += "-" + trim(isBlank(liteStrength_) ? unit_[fglstr] : liteStrength_) + "mm";
    // A two-pane lite writes its coating as its field stores it, trailing blanks included.
    const TextField& coatingField = isBlank(unit_[lite_.coating]) ? flowe : lite_.coating;
    main += "-" + (triple_ ? trim(coating_) : coatingField.padded(coating_));
    return main;
  }

  /// A coated pane of a thickness that the coater charges extra for.
  void addThicknessUpcharges() {
    struct Thickness {
      std::initializer_list<std::string_view> strengths;
      std::string_view part;
      std::string_view what;
      bool dualOnly;
      bool threePanes;
    };
    const Thickness kThicknesses[] = {
        {{"22"}, "ADDFOR2MI81", "2.2mm i89 Upcharge Formula Error:", true, false},
        {{"30", "31"}, "ADDFOR3MI81", "3mm i89 Upcharge Formula Error:", false, true},
        {{"39"}, "ADDFOR4MI81", "4mm i89 Upcharge Formula Error:", false, false},
        {{"47"}, "ADDFOR5MI81", "5mm i89 Upcharge Formula Error:", false, false},
        {{"57"}, "ADDFOR6MI81", "6mm i89 Upcharge Formula Error:", false, false},
    };
    for (const Thickness& thickness : kThicknesses) {
      if (triple_ && thickness.dualOnly) continue;
      std::vector<std::string> panes{unit_[lite_.first], unit_[lite_.third], unit_[lite_.middle]};
      if (!(triple_ && thickness.threePanes)) panes.push_back(unit_[lite_.fourth]);
      bool applies = false;
      for (const std::string& pane : panes) {
        bool coated = false;
        for (const std::string_view code : {"81", "84", "85", "87"})
          coated |= pane.find(code) != std::string::npos;
        for (const std::string_view strength : thickness.strengths) {
          applies |= coated && pane.find(strength) != std::string::npos;
        }
      }
      if (!applies) continue;
      if (const std::optional<Decimal> cost = upcharge("CARDINAL", thickness.part, thickness.what))
        perFoot_ += *cost;
    }
  }

  /// A neat coating, the preserve film and a coloured spacer.
  void addFinishUpcharges() {
    if (containsAnyCase(coatingOrNo_, "N") && !occursInAnyCase(trim(coatingOrNo_), "NONE") &&
        !oneOf(trim(type_), {"42", "CR", "DF", "RD", "RN", "SC", "SG"})) {
      if (const std::optional<Decimal> cost =
              upcharge("CARDINAL", "ADDFORNEAT", "Neat Upcharge Formula Error:")) {
        perFoot_ += *cost;
      }
    }
    if (unit_[fpreserve]) {
      if (const std::optional<Decimal> cost =
              upcharge("CARDINAL", "ADDPRESERVE", "Preserve Upcharge Formula Error:")) {
        perFoot_ += *cost;
        after_ += "-Preserve";
      }
    }
    if (oneOf(trim(unit_[fglspacer]), {"GR", "BK", "DZ", "LZ"})) {
      perFoot_ += glazing_.colouredSpacer;
      after_ += "-Colored Spacer";
    }
  }

  /// Two tubes for three panes, one for two. A tube script that is there but blank still marks the tubes.
  Decimal breatherTubeCost(const Decimal& unitCost) {
    if (!unit_[fbreather]) return 0;
    const std::optional<CostScript> script = CostScript::find(scripts_, vendor_, "BREATHER TUBE");
    if (!script) return 0;
    inputs_.set("lprivendor", Value(vendor_));
    const Decimal tube = upcharge(*script, unitCost, "Breather Tubes Upcharge Formula Error:");
    const int tubes = triple_ || unit_[fig_lites] == 3 ? 2 : 1;
    after_ += "-BT";
    return tube * tubes;
  }

  bool isTwoToneGrid() const {
    for (const Row& grid : session_.reference(rvgrid::table).rows()) {
      if (sameText(grid[rvgrid::m_code], unit_[fgridcode])) return grid[rvgrid::twotone];
    }
    return false;
  }

  /// The vendor's GRID script counts the grid's openings and prices each.
  Decimal gridCost(const Decimal& unitCost) {
    if (isBlank(unit_[fgrid]) || unit_[lite_.horizontalBars] + unit_[lite_.verticalBars] < 1) return 0;
    const std::optional<CostScript> script = CostScript::find(scripts_, vendor_, "GRID");
    if (!script) return 0;
    inputs_.set("lvndrcost", Value(unitCost));
    inputs_.set("lprivendor", Value(vendor_));
    inputs_.set("sssclass", Value(model_ ? (*model_)[kxwin::fssclass] : std::string()));
    inputs_.set("sgrid", Value(unit_[fgrid]));
    inputs_.set("sgridpattn", Value(unit_[fgridpattn]));
    inputs_.set("sgridclr", Value(unit_[fgridclr]));
    inputs_.set("sgridcode", Value(unit_[fgridcode]));
    inputs_.set("shorgrid12", Value(unit_[lite_.horizontalBars]));
    inputs_.set("svergrid12", Value(unit_[lite_.verticalBars]));
    inputs_.set("stwotone", Value(isTwoToneGrid()));
    const std::optional<NamedValues> results =
        script->amounts({"lboxes", "lcost"}, inputs_, &unit_, modelRow());
    Decimal boxes = 0;
    Decimal cost = 0;
    if (results) {
      boxes = results->at("lboxes").number();
      cost = boxes * results->at("lcost").number();
    } else {
      logFailure("Grids Upcharge Formula Error:", *script);
    }
    after_ += "-" + std::string(unit_[fgrid]) + " Grids (" + trim(str(boxes, 10, 0)) + " opn)";
    return cost;
  }

  CostRun& run_;
  Row& unit_;
  Session& session_;
  const Glazing& glazing_;
  const LiteOf& lite_;
  const bool vent_;
  const bool triple_;
  const std::string coating_;
  const std::string coatingOrNo_;
  const bool tempered_;
  const std::optional<Row> model_;
  const std::string vendor_;
  const Table& scripts_;
  const std::string liteStrength_;
  const std::string type_;
  NamedValues inputs_;
  Decimal area_ = 0;
  Decimal perFoot_ = 0;
  std::string before_;
  std::string after_;
};

Decimal CostRun::glazeCostPerUnit(Row& unit, bool vent, bool triple) {
  if (isBlank(unit[fglstr])) return 0;
  IguCosting igu(*this, unit, vent, triple);
  if (igu.takesStockGlass()) return 0;
  return igu.cost();
}

}  // namespace rvde
