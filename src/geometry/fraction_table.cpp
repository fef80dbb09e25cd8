/*
 * Reads the fraction table of the session's database into a list and puts that list into force, so
 * a later change in the table shows only after another call.
 */
#include "geometry/fraction_table.h"

#include <utility>
#include <vector>

#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/size_tables.h"
#include "session/session.h"

namespace rvde {

InchFractions fractionsOf(const Table& kxfra) {
  std::vector<InchFraction> rows;
  for (const Row& row : kxfra.rows()) {
    rows.push_back({row[kxfra::ffrac], trim(row[kxfra::ffracstr]), row[kxfra::f16point]});
  }
  return InchFractions(std::move(rows));
}

void useInchFractionsOf(const Session& session) {
  // An empty list replaces the fractions of a database used before, which would otherwise stay in
  // force.
  const bool hasTable = session.hasTable(kxfra::table);
  useInchFractions(hasTable ? fractionsOf(session.reference(kxfra::table)) : InchFractions({}));
}

}  // namespace rvde
