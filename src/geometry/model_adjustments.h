#pragma once

// What the sash, glass and screen rules know of a unit besides its own row: the adjustments that the model
// table holds for its model and for its line's, and where it stands among the line's units.

#include <optional>
#include <string>

#include "session/line_unit.h"

namespace rvde {

class Session;

/// A unit's own adjustments and its parent's. Those of a model that is not in the table are 0, and so are the
/// parent's of a line.
class ModelAdjustments {
 public:
  ModelAdjustments(Session& session, std::string_view ownModel, const LineUnit& rows);

  /// Whether these are the adjustments that the constructor would read for this model and these rows now.
  bool areFor(std::string_view ownModel, const LineUnit& rows) const;

  /// Those kept from an earlier sizing of the same unit, or read again where its model or its line's has
  /// changed since. The size checks size one unit hundreds of times in a search.
  static const ModelAdjustments& kept(std::optional<ModelAdjustments>& kept, Session& session,
                                      std::string_view ownModel, const LineUnit& rows);

  const std::optional<Row>& model() const { return model_; }
  const std::optional<Row>& parentModel() const { return parentModel_; }

  Decimal own(const NumberField& field) const { return model_ ? (*model_)[field] : 0; }
  Decimal parent(const NumberField& field) const { return parentModel_ ? (*parentModel_)[field] : 0; }
  Decimal combined(const NumberField& field) const { return own(field) + parent(field); }
  Decimal combinedIf(bool shared, const NumberField& field) const {
    return shared ? combined(field) : own(field);
  }

  /// Whether the unit's model has an operating sash.
  bool operates() const;

  /// Whether it is an awning or a casement of the TEVRN line, whose only lite is lite 1 even as a bare vent.
  bool ventIsLiteOne() const;

 private:
  static std::string parentKeyOf(const LineUnit& rows);

  std::string ownModelKey_;
  std::string parentModelKey_;
  std::optional<Row> model_;
  std::optional<Row> parentModel_;
};

/// Where a unit stands among the units of its line.
struct UnitPlace {
  int number = 0;
  int count = 0;
  bool sideBySide = false;
  bool overUnder = false;

  /// The line's units as they lie. A line itself is unit 0 of them.
  static UnitPlace within(const LineUnit& rows);

  /// The same for a sub-unit. A line has no place at all.
  static UnitPlace ofSubUnit(const LineUnit& rows) { return rows.isSubUnit() ? within(rows) : UnitPlace{}; }

  bool isMiddle() const { return number > 1 && number < count; }
};

/// The model that gives a row its sash and screen sizes: its own, or the one that a sash-only item names.
std::string sizingModelOf(const Row& unit);

/// Gives a sash-only item of exact size its frame size as its screen size. False for any other row.
bool sizeExactSashOnlyScreen(Row& unit);

/// Whether the row is a line that orders a vent by its exact size. A detached copy, on which the size checks
/// try their sizes, counts as a whole window.
bool isExactSizeVent(const LineUnit& rows);

/// Whether the line has sashes and glass to size. An ADDMULL line only joins two others, and the plant lays
/// out garden windows itself.
bool hasSizedLites(const Row& line);

/// Whether the model is a transom over two units: 3421T, 3422T, 3521T or 3522T, in either letter case.
bool isMultiDirectionTbar(std::string_view model);

/// Whether the model is a patio door with a transom, such as 4821T, by its number alone: a door whose number
/// ends in T, blanks aside. `isTransomDoorModel` asks for the T in the fifth place instead.
bool isDoorNumberEndingInT(std::string_view model);

}  // namespace rvde
