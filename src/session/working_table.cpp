#include "session/working_table.h"

#include "platform/os/files.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {

WorkingTable::WorkingTable(const Session& session, const Layout& layout)
    : file_(makeFolder(session.installation().gtempdir) / (uniqueName(session) + ".dbf")),
      table_(Table::create(file_, layout, {}, {.exclusive = true})) {}

WorkingTable::~WorkingTable() {
  table_.reset();
  try {
    Table::erase(file_);
  } catch (const TableError&) {
  }
}

}  // namespace rvde
