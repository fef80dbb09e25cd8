/*
 * Fills a new table in committed batches and adds its tags last, once all rows are stored.
 */
#include "harness/table_fill.h"

#include <stdexcept>

#include "session/session.h"

namespace rvde::bench {

void fillTable(const Session& session, const TableDefinition& definition, int count,
               const std::function<void(Row&, int)>& describe) {
  Table table = Table::create(session.gdatadir() / definition.name, definition.layout(), {},
                              {.buffered = true, .exclusive = true});
  for (int index = 0; index < count; ++index) {
    Row row = table.append();
    describe(row, index);
    // With 12,000 rows the commits come after rows 5,000, 10,000 and 12,000; the second condition
    // stores the incomplete last batch.
    const bool endsBatch = index % 5000 == 4999 || index == count - 1;
    if (endsBatch && !table.commit()) throw std::runtime_error("The rows could not be stored.");
  }
  for (const Tag& tag : definition.tags) table.addTag(tag);
}

}  // namespace rvde::bench
