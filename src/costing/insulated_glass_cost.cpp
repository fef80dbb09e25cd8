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

Decimal CostRun::glazeCostPerUnit(Row& unit, bool vent, bool triple) {
  const Glazing& glazing = triple ? kTriple : kDual;
  const LiteOf& lite = vent ? kVent : kFixed;
  if (isBlank(unit[fglstr])) return 0;
  const std::string coating = isBlank(unit[lite.coating]) ? unit[flowe] : unit[lite.coating];
  const std::string coatingOrNo = isBlank(coating) ? std::string("NO") : coating;
  const bool tempered = unit[lite.tempered];
  const Session& session = order_.session();
  const std::optional<Row> model =
      session.reference(kxwin::table).find(kxwin::FMODELNO, padRight(unit[fmodelno], 15));

  if (!choices_.ignoreStockGlass) {
    const std::optional<std::string> stock =
        checkforstockglass(order_.session(), StockLite::of(unit, vent ? Lite::Vent : Lite::Fixed));
    if (choices_.records || givenRows_) {
      unit.set(vent ? fstkgl2 : fstkgl1, stock.has_value());
      unit.set(vent ? figusub2 : figusub1, stock ? trim(*stock) : std::string());
    }
    if (stock) {
      cPartNo = trim(*stock);
      lDescriptMod = glazing.describesArea ? "-(" + trim(str(Decimal(0), 8, 4)) + " sf)" : "";
      return 0;
    }
  }

  const std::string vendor = trim(gigvendor);
  const Table& scripts = session.reference(rvcstscrpt::table);
  const std::string liteStrength = unit[lite.strength];
  std::string scriptStrength = liteStrength;
  if (triple && trim(liteStrength) == "30" && tempered) scriptStrength = "31";
  NamedValues inputs{{"hold_usage", Value(cUsePer)},
                     {"lig_lites", Value(unit[fig_lites])},
                     {"sglstr", Value(unit[fglstr])},
                     {"sglstr12", Value(scriptStrength)},
                     {"shorgl12", Value(unit[lite.width])},
                     {"svergl12", Value(unit[lite.height])},
                     {"linv_usage", Value(0)},
                     {"lvndrcost", Value(0)}};

  const auto logFailure = [&](std::string_view what, const CostScript& script) {
    writeBomFormulaError(cModelNo, cColor, cAltCode, cPartNo, cBomUi,
                         fmt::format("{}{}\r\r{}", glazing.logPrefix, what, trim(script.text())));
  };
  /// `lcost` of a script that exists and is not blank; 0 when it fails. Nothing when there is none.
  const auto upcharge = [&](std::string_view vendorPart, std::string_view part,
                            std::string_view what) -> std::optional<Decimal> {
    const std::optional<CostScript> script = CostScript::find(scripts, vendorPart, part);
    if (!script || isBlank(script->text())) return {};
    const std::optional<Decimal> cost = script->amount("lcost", inputs, &unit);
    if (!cost) logFailure(what, *script);
    return cost.value_or(0);
  };

  // The costing area, in square feet.
  Decimal area = 0;
  const Decimal squareFeet = unit[lite.area] / 144;
  if (const std::optional<CostScript> script = CostScript::find(scripts, vendor, "GLASS")) {
    const std::optional<Decimal> usage = script->amount("linv_usage", inputs, &unit);
    if (usage) area = *usage;
    if (!usage) logFailure("Base Cost Formula Error:", *script);
  } else {
    area = round(squareFeet * cUsePer, 0);
  }
  if (area <= 0) area = round(squareFeet, 0);
  inputs.set("linv_usage", Value(area));
  inputs.set("lglassSF", Value(area));

  std::string before;
  std::string after;
  Decimal perFoot = 0;
  const std::string type = unit[lite.glassType];
  const std::string key = padRight(
      vendor + padRight(type, 2) + padRight(mappedCoating(type, coating, coatingOrNo, triple), 4), 26);
  const std::optional<Row> price = session.reference(glazing.grid).find(igagrid::COSTING, key);
  if (price) {
    const std::string g = paneStrength(unit[lite.third]);
    const std::string c = paneStrength(unit[lite.first]);
    std::string s = upper(trim(isBlank(liteStrength) ? unit[fglstr] : liteStrength));
    if (triple) {
      for (std::string pane : {g, c, paneStrength(unit[lite.middle])}) {
        if (tempered && pane == "30") pane = "31";
        if (strengthValue(pane) > strengthValue(s)) s = pane;
      }
    } else {
      const bool laminated = oneOf(trim(type), {"LM", "L9"});
      if (laminated ? strengthValue(g) < strengthValue(s) : strengthValue(g) > strengthValue(s)) s = g;
      if (strengthValue(c) > strengthValue(s)) s = c;
      if (unit[filt] && s == "31") s = "30";
      if (tempered && s == "30") s = "31";
    }
    if (s == "60") s = "57";
    const std::string pair = g + c;
    const bool clearPlain = sameText(trim(type), "CL") &&
                            (isBlank(coating) || occursInAnyCase(trim(coating), "270N,366N,NO,NONO"));
    const std::string override = trim(unit[lite.override]);
    std::string column;
    if (!triple && !tempered && override == "TE" && oneOf(pair, {"2230", "3022", "2231", "3122"}) &&
        clearPlain) {
      column = "F2230";
    } else if (!triple && !tempered && override == "TZ" && oneOf(pair, {"2230", "3022", "2231", "3122"}) &&
               clearPlain) {
      column = "F2830";
    } else if (!triple && !tempered && override == "TS" && oneOf(pair, {"3039", "3930", "3139", "3931"}) &&
               clearPlain) {
      column = "F3039";
    } else if (vent && (choices_.xoxSash == "L" || choices_.xoxSash == "R")) {
      column = "F" + std::string(s == "31" && unit[fgltmprd2] ? "30" : s);
    } else {
      column = "F" + std::string(tempered ? "T" : "") + s;
    }
    const Row& row = *price;
    perFoot = row.has(column) ? row.value(column).number() : Decimal(0);
    inputs.set("lvndrcost", Value(perFoot));

    if (!triple && unit[filt]) {
      if (const std::optional<Decimal> cost =
              upcharge(vendor, "FILT", "In-Lite Tempered Upcharge Formula Error:")) {
        perFoot += *cost;
        before += "ILT-";
      }
    }
    if (model && occursInAnyCase("SHAPE", (*model)[kxwin::fssclass])) {
      if (const std::optional<Decimal> cost =
              upcharge(vendor, "SHAPEDGLASSADD", "Special Shapes Upcharge Formula Error:")) {
        perFoot += triple ? *cost : perFoot * *cost;
        before += triple ? "-SpecShape" : "SpecShape-";
      }
    }
    const Decimal perUnitArea = unit[fqty] > 0 ? area / unit[fqty] : area;
    if (row[igagrid::fsfbreak2] > 0 && perUnitArea > row[igagrid::fsfbreak2]) {
      perFoot += perFoot * row[igagrid::fxpercnt2];
      before += "->" + trim(str(row[igagrid::fsfbreak2], 10, 0)) + "sf-";
    } else if (row[igagrid::fsfbreak] > 0 && perUnitArea > row[igagrid::fsfbreak]) {
      perFoot += perFoot * row[igagrid::fxpercnt];
      before += "->" + trim(str(row[igagrid::fsfbreak], 10, 0)) + "sf-";
    }
    std::string main = fmt::format("{} IGU-{}", lite.kind, glazing.name);
    if (tempered) main += "-Tmpr";
    if (triple) {
      if (oneOf(trim(type), {"81", "84", "85", "87"})) main += "-i89";
    } else {
      main += "-" + std::string(oneOf(trim(type), {"81", "87"}) ? "i89" : trim(type));
    }
    main += "-" + trim(isBlank(liteStrength) ? unit[fglstr] : liteStrength) + "mm";
    main += "-" + (triple ? trim(coating) : coating);
    before += main;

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
      if (triple && thickness.dualOnly) continue;
      std::vector<std::string> panes{unit[lite.first], unit[lite.third], unit[lite.middle]};
      if (!(triple && thickness.threePanes)) panes.push_back(unit[lite.fourth]);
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
        perFoot += *cost;
    }

    if (coatingOrNo.find('N') != std::string::npos && !occursInAnyCase(trim(coatingOrNo), "NONE") &&
        !oneOf(trim(type), {"42", "CR", "DF", "RD", "RN", "SC", "SG"})) {
      if (const std::optional<Decimal> cost =
              upcharge("CARDINAL", "ADDFORNEAT", "Neat Upcharge Formula Error:")) {
        perFoot += *cost;
      }
    }
    if (unit[fpreserve]) {
      if (const std::optional<Decimal> cost =
              upcharge("CARDINAL", "ADDPRESERVE", "Preserve Upcharge Formula Error:")) {
        perFoot += *cost;
        after += "-Preserve";
      }
    }
    if (oneOf(trim(unit[fglspacer]), {"GR", "BK", "DZ", "LZ"})) {
      perFoot += glazing.colouredSpacer;
      after += "-Colored Spacer";
    }
  }

  Decimal cost = perFoot * area;
  inputs.set("lvndrcost", Value(cost));
  if (unit[fbreather]) {
    if (const std::optional<Decimal> tube =
            upcharge(vendor, "BREATHER TUBE", "Breather Tubes Upcharge Formula Error:")) {
      const int tubes = triple || unit[fig_lites] == 3 ? 2 : 1;
      cost += *tube * tubes;
      after += "-BT";
    }
  }
  if (!isBlank(unit[fgrid]) && unit[lite.horizontalBars] + unit[lite.verticalBars] >= 1) {
    const std::optional<CostScript> script = CostScript::find(scripts, vendor, "GRID");
    if (script) {
      bool twoTone = false;
      for (const Row& grid : session.reference(rvgrid::table).rows()) {
        if (sameText(grid[rvgrid::m_code], unit[fgridcode])) {
          twoTone = grid[rvgrid::twotone];
          break;
        }
      }
      inputs.set("lprivendor", Value(vendor));
      inputs.set("sssclass", Value(model ? (*model)[kxwin::fssclass] : std::string()));
      inputs.set("sgrid", Value(unit[fgrid]));
      inputs.set("sgridpattn", Value(unit[fgridpattn]));
      inputs.set("sgridclr", Value(unit[fgridclr]));
      inputs.set("sgridcode", Value(unit[fgridcode]));
      inputs.set("shorgrid12", Value(unit[lite.horizontalBars]));
      inputs.set("svergrid12", Value(unit[lite.verticalBars]));
      inputs.set("stwotone", Value(twoTone));
      const std::optional<NamedValues> results = script->amounts({"lboxes", "lcost"}, inputs, &unit);
      Decimal boxes = 0;
      if (results) {
        boxes = results->at("lboxes").number();
        cost += boxes * results->at("lcost").number();
      } else {
        logFailure("Grids Upcharge Formula Error:", *script);
      }
      after += "-" + std::string(unit[fgrid]) + " Grids (" + trim(str(boxes, 10, 0)) + " opn)";
    }
  }
  if (glazing.describesArea) after += "-(" + trim(str(area, 8, 4)) + " sf)";
  lDescriptMod = before + after;
  return round(cost * cUsePer, 4);
}

}  // namespace rvde
