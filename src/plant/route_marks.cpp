#include "plant/route_marks.h"

#include "platform/tables/row.h"
#include "schema/production.h"

namespace rvde {

// The three tables name these two fields alike.

void markRoute(Row& row, std::string_view stem) {
  row.set(kxwowd::fshiplist, true);
  row.set(kxwowd::fshipfname, stem);
}

void clearRoute(Row& row) {
  row.set(kxwowd::fshiplist, false);
  row.set(kxwowd::fshipfname, "");
}

}  // namespace rvde
