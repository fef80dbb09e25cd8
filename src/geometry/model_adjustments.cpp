/*
 * Looks up the model rows of a unit and of its line, keeps them while both model numbers stay the
 * same, and answers questions about a unit from its row, its line and its model number. Lines and
 * sub-units go through the same code, and isSubUnit decides whether there is a parent to read.
 */
#include "geometry/model_adjustments.h"

#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

bool isSashOnly(const Row& unit) {
  return contains(unit[fmodelno], "SO");
}

}  // namespace

ModelAdjustments::ModelAdjustments(Session& session, std::string_view ownModel, const LineUnit& rows)
    : ownModelKey_(trimmedView(ownModel)), parentModelKey_(parentKeyOf(rows)) {
  const Table& models = session.reference(kxwin::table);
  model_ = models.find(kxwin::FMODELNO, ownModelKey_);
  // For a line, parentModel_ stays empty, so parent() yields 0 and combined() equals own().
  if (rows.isSubUnit()) parentModel_ = models.find(kxwin::FMODELNO, parentModelKey_);
}

bool ModelAdjustments::areFor(std::string_view ownModel, const LineUnit& rows) const {
  // The stored keys are trimmed, so padding alone does not force a new lookup. Only the keys are
  // compared, not the contents of the model table.
  return trimmedView(ownModel) == ownModelKey_ && parentKeyOf(rows) == parentModelKey_;
}

const ModelAdjustments& ModelAdjustments::kept(std::optional<ModelAdjustments>& kept, Session& session,
                                               std::string_view ownModel, const LineUnit& rows) {
  // The result refers into the caller's optional, so a later call for other models replaces what
  // an earlier reference points to.
  if (!kept || !kept->areFor(ownModel, rows)) kept.emplace(session, ownModel, rows);
  return *kept;
}

/// A line has no parent: its key is one that no model number can be, as a number is trimmed.
std::string ModelAdjustments::parentKeyOf(const LineUnit& rows) {
  return rows.isSubUnit() ? trim(rows.line[fmodelno]) : std::string(" ");
}

bool ModelAdjustments::operates() const {
  return model_ && (*model_)[kxwin::foperate] > 0;
}

bool ModelAdjustments::ventIsLiteOne() const {
  return model_ && sameText((*model_)[kxwin::fline], "TEVRN") &&
         sameAsOneOf((*model_)[kxwin::fclass], {"PAWNG", "PCASE"});
}

UnitPlace UnitPlace::within(const LineUnit& rows) {
  const std::string arrangement = rows.line[forient];
  // Number 0 keeps a line from counting as a middle unit. Of three units, only number 2 is one.
  return {.number = rows.isSubUnit() ? rows.unit[funitno] : 0,
          .count = rows.line[fnumunits],
          .sideBySide = arrangement == "S",
          .overUnder = arrangement == "O"};
}

std::string sizingModelOf(const Row& unit) {
  // A sash-only item names its model in `fglselect1`, read up to the width of a model number. The
  // same field is the fixed lite's inner pane in lites.cpp.
  return isSashOnly(unit) ? left(unit[fglselect1], fmodelno.width) : unit[fmodelno];
}

bool sizeExactSashOnlyScreen(Row& unit) {
  if (!unit[fvent_exct] || !isSashOnly(unit)) return false;
  unit.set(fhorscrn, unit[fhormfsize]);
  unit.set(fverscrn, unit[fvermfsize]);
  return true;
}

bool isExactSizeVent(const LineUnit& rows) {
  return !rows.isSubUnit() && !rows.unit.isDetached() && rows.unit[fvent_exct];
}

bool hasSizedLites(const Row& line) {
  return !contains(line[fmodelno], "ADDMULL") && !contains(line[fline], "GRDN");
}

bool isMultiDirectionTbar(std::string_view model) {
  return beginsWithOneOf(upper(model), {"3421T", "3422T", "3521T", "3522T"});
}

bool isDoorNumberEndingInT(std::string_view model) {
  // The blanks must go first, or a padded "4821T " would not end in T.
  const std::string_view number = trimmedView(model);
  return isDoorModel(number) && number.ends_with('T');
}

}  // namespace rvde
