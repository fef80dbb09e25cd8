#include <fmt/core.h>

#include "platform/base/text.h"
#include "sample/catalogue_rows.h"
#include "schema/glass_tables.h"
#include "schema/kxwin.h"

namespace rvde::sample {
namespace {

/// One value of a part of the key, and what it adds to the three ratings.
struct Choice {
  std::string_view code;
  Decimal uFactor = 0;
  Decimal heatGain = 0;
  Decimal light = 0;
};

constexpr Choice kCoatings[] = {{"270  CL", 0.29, 0.30, 0.56}, {"366  CL", 0.28, 0.22, 0.51}};
constexpr Choice kPanes[] = {
    {"22"}, {"30"}, {"39", 0, 0, -0.01}, {"47", 0.01, -0.01, -0.01}, {"57", 0.01, -0.01, -0.02}};
constexpr Choice kGrids[] = {{"N"}, {"Y", 0, -0.03, -0.06}};

// The vent of a 3800 door calls plain air N.
constexpr Choice kGases[] = {{"T"}, {"F", 0.04}};
constexpr Choice kDoorGases[] = {{"T"}, {"F", 0.04}, {"N", 0.04}};

constexpr Choice kNoStiffener[] = {{"N"}};
constexpr Choice kStiffeners[] = {{"N"}, {"S", 0.01}, {"G"}};

/// Shapes, stock pictures and doors of more panels take the rating of their plain model.
bool hasItsOwnRating(const Row& model) {
  const std::string number = model[kxwin::fmodelno];
  return model[kxwin::fglass] > 0 && number.size() == 4 && !occursIn(number.substr(1), "831 832 842 843");
}

std::span<const Choice> gasesOf(std::string_view series) {
  if (series == "38") return kDoorGases;
  return kGases;
}

std::span<const Choice> stiffenersOf(std::string_view series) {
  if (occursIn(series, "11,12,31,32,46,47,61,62")) return kStiffeners;
  return kNoStiffener;
}

/// Each of `rows` with each of the choices.
std::vector<Row> varied(const std::vector<Row>& rows, const TextField& field,
                        std::span<const Choice> choices) {
  std::vector<Row> result;
  for (const Row& row : rows) {
    for (const Choice& choice : choices) {
      Row& rating = result.emplace_back(row.copy());
      rating.set(field, choice.code);
      rating.set(kxnfrc::fuvalres, row[kxnfrc::fuvalres] + choice.uFactor);
      rating.set(kxnfrc::fshgres, row[kxnfrc::fshgres] + choice.heatGain);
      rating.set(kxnfrc::fvlres, row[kxnfrc::fvlres] + choice.light);
    }
  }
  return result;
}

/// A unit with foam falls back on the rating without it, so only that one is listed.
std::vector<Row> glazingsOf(const Layout& layout, const Row& model) {
  const std::string series = firstChars(model[kxwin::fmodelno], 2);
  Row bare(layout);
  bare.set(kxnfrc::fmodelno, model[kxwin::fmodelno]);
  bare.set(kxnfrc::fprodser, model[kxwin::fline]);
  bare.set(kxnfrc::ffoam, "F");
  bare.set(kxnfrc::fuvalres, model[kxwin::foperate] > 0 ? 0 : -0.02);

  std::vector<Row> rows = varied({bare}, kxnfrc::fouter, kPanes);
  rows = varied(rows, kxnfrc::fcoating, kCoatings);
  rows = varied(rows, kxnfrc::fargon, gasesOf(series));
  rows = varied(rows, kxnfrc::fgrid, kGrids);
  return varied(rows, kxnfrc::fstiffener, stiffenersOf(series));
}

void complete(Row& rating, size_t certificate) {
  using namespace kxnfrc;
  rating.set(fpanetail, rating[fouter]);
  rating.set(fuvalnores, rating[fuvalres] + 0.01);
  rating.set(fshgnores, rating[fshgres]);
  rating.set(fvlnores, rating[fvlres]);
  rating.set(fcondres, rating[fargon] == "T" ? 58 : 54);
  rating.set(fgap, 0.5);
  rating.set(femisivity, beginsWith(rating[fcoating], "270") ? 0.037 : 0.022);
  rating.set(fcpd, fmt::format("QMT-{}-{:05}", rating[fmodelno], certificate));
}

}  // namespace

std::vector<Row> ratingRows(std::span<const Row> models) {
  const Layout layout = kxnfrc::table.layout();
  std::vector<Row> rows;
  for (const Row& model : models) {
    if (!hasItsOwnRating(model)) continue;
    for (Row& rating : glazingsOf(layout, model)) {
      complete(rating, rows.size() + 1);
      rows.push_back(rating);
    }
  }
  return rows;
}

}  // namespace rvde::sample
