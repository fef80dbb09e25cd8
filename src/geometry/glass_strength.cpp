#include "geometry/glass_strength.h"

#include <array>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr int kWeakest = 22;
constexpr std::array kStrengths{22, 28, 30, 31, 39, 47, 57};

/// What a group of codes gives for each wish of `kStrengths`.
struct StrengthGroup {
  std::string_view codes;
  std::array<int, kStrengths.size()> gives;
};

// clang-format off
constexpr StrengthGroup kGlassTypes[] = {
    {"CL",             {22, 28, 30, 31, 39, 47, 57}},
    {"81,84,85,87",    {22, 30, 30, 31, 39, 47, 57}},
    {"AZ,BR,GN,GR",    {31, 31, 31, 31, 47, 47, 57}},
    {"GC,P5",          {31, 31, 31, 31, 47, 47, 22}},
    {"SE",             {31, 31, 31, 31, 39, 22, 22}},
    {"RN,47",          {39, 39, 39, 39, 39, 47, 22}},
    {"42,CR,DF,RD,SR", {39, 39, 39, 39, 39, 22, 22}},
    {"BL,GL,SG",       {57, 57, 57, 57, 57, 57, 57}},
};

constexpr StrengthGroup kCoatings[] = {
    {"NO,CL",          {22, 28, 30, 31, 39, 47, 57}},
    {"270,366",        {22, 28, 30, 30, 39, 47, 57}},
    {"180",            {28, 28, 30, 30, 39, 47, 57}},
    {"270N",           {30, 30, 30, 30, 39, 47, 57}},
    {"366N",           {22, 30, 30, 30, 39, 47, 57}},
    {"i89",            {22, 30, 30, 30, 39, 47, 57}},
    {"340",            {39, 39, 39, 57, 57, 57, 57}},
    {"452N",           {30, 30, 30, 30, 39, 22, 22}},
};
// clang-format on

int strengthFrom(std::span<const StrengthGroup> groups, std::string_view code, int wanted) {
  for (const StrengthGroup& group : groups) {
    if (!occursInAnyCase(trimmedView(code), group.codes)) continue;
    for (size_t wish = 0; wish < kStrengths.size(); ++wish) {
      if (wanted <= kStrengths[wish]) return group.gives[wish];
    }
    break;
  }
  return kWeakest;
}

/// The rows of the area table from strength 22 up; none when it lacks that one.
std::vector<Row> areaRows(Session& session) {
  const Table& areas = session.reference(rvglmax::table);
  if (!areas.find(rvglmax::FGLSTR, "22")) return {};
  return areas.rowsFrom(rvglmax::FGLSTR, "22").toVector();
}

/// The minimum strength's test: a limit that is not above 0 takes any area, one below 0 as well as 0.
bool takesArea(const Row& strength, Decimal squareFeet, bool tempered, AreaLimits limits) {
  const bool special = limits == AreaLimits::Special && strength[rvglmax::fspecsf] > 0;
  const Decimal limit = special ? strength[tempered ? rvglmax::fspecsft : rvglmax::fspecsf]
                                : strength[tempered ? rvglmax::fmaxsft : rvglmax::fmaxsf];
  return limit <= 0 || squareFeet < limit;
}

/// The standard strength's test: a limit of 0 takes any area, and one below 0 none.
bool standardLimitTakes(const Row& strength, Decimal squareFeet, bool tempered) {
  const Decimal limit = strength[tempered ? rvglmax::fmaxsft : rvglmax::fmaxsf];
  return limit == 0 || squareFeet < limit;
}

/// Annealed 3.1 mm glass is kept for triple units and, at the plant or by special limits, for a few packages
/// and for fixed door panels.
bool offersAnnealed31(const Session& session, const Row& unit, AreaLimits limits) {
  if (unit[fig_lites] == 3) return true;
  if (!session.database().gplantdatabase && limits != AreaLimits::Special) return false;
  return occursInAnyCase(trim(unit[flowe]), "SS1 P1N R4 BEST") || middle(trim(unit[fmodelno]), 2, 3) == "810";
}

/// The glass grid lists glass with an inside coating under that coating, and its Neat form apart.
std::string gridCoatingOf(const Row& unit, Lite lite) {
  constexpr std::pair<std::string_view, std::string_view> kNeatPartners[] = {
      {"81", "366N"}, {"87", "270N"}, {"84", "340N"}, {"85", "452N"}};
  const std::string glassType = unit[fieldsOf(lite).glassType];
  for (const auto& [inside, neat] : kNeatPartners) {
    if (glassType == inside) return "i" + glassType + (unit[flowe] == neat ? "N" : "");
  }
  return flowe.padded(lowEOf(unit, lite));
}

/// The first strength at or above `target` that has a cost in the grid's row, else the strongest that has
/// one.
std::string firstOnOffer(const Row& offer, const std::string& startColumn, int target, bool tempered) {
  constexpr int kEleventhColumn = 10;
  const Layout& layout = offer.layout();
  const std::span<const Field> columns = layout.fields();
  const int end = static_cast<int>(columns.size()) - 1;
  // Without a column for the start strength, the walk starts at the first strength column. This grid puts
  // the costs of two-strength and large units before its strengths (its eleventh column is f3039), so its
  // first strength column is f22; a grid without f22 falls back to its eleventh column.
  const int first =
      layout.columnOf(startColumn).value_or(layout.columnOf(igagrid::f22).value_or(kEleventhColumn));

  std::string found;
  for (int column = first; column < end; ++column) {
    const std::string name = columns[column].name();
    if (!tempered && name.size() > 3 && name[1] == 't') break;
    const Value cost = offer.valueAt(column);
    if (cost.type() != Value::Type::Number || cost.number() < 0) continue;
    found = right(name, 2);
    if (strengthOfCode(found) >= target) break;
  }
  return found;
}

}  // namespace

int strengthOfCode(std::string_view code) {
  return val(code).toInt();
}

int getGlassTypeStrength(std::string_view glassType, int wanted) {
  return strengthFrom(kGlassTypes, glassType, wanted);
}

int getLoweTypeStength(std::string_view lowE, int wanted) {
  return strengthFrom(kCoatings, isBlank(lowE) ? "NO" : lowE, wanted);
}

int getMinimumGlassStrength(Session& session, const Row& unit, Lite lite, AreaLimits limits) {
  const Decimal squareFeet = round(unit[fieldsOf(lite).squareInches] / 144, 4);
  const bool tempered = unit[fieldsOf(lite).tempered];

  int strength = kWeakest;
  for (const Row& row : areaRows(session)) {
    strength = std::max(strength, strengthOfCode(row[rvglmax::fglstr]));
    if (!takesArea(row, squareFeet, tempered, limits)) continue;
    if (strength != 31 || tempered || offersAnnealed31(session, unit, limits)) break;
  }
  return strength;
}

std::string comgetdefaultglassstrength(Session& session, const Row& unit, Lite lite) {
  const LiteFields& fields = fieldsOf(lite);
  const std::string key = unit.padded(fields.glassType) + gridCoatingOf(unit, lite);
  const std::optional<Row> offer = session.reference(igagrid::table).findBeginning(igagrid::TYPE_LOWE, key);
  if (!offer) return "";

  const bool tempered = unit[fields.tempered];
  std::string target = strengthOf(unit, lite);
  std::string start = "22";
  for (const Row& row : areaRows(session)) {
    start = row[rvglmax::fglstr];
    if (standardLimitTakes(row, unit[fields.squareInches] / 144, tempered)) {
      target = start;
      break;
    }
  }
  return firstOnOffer(*offer, (tempered ? "ft" : "f") + start, strengthOfCode(target), tempered);
}

}  // namespace rvde
