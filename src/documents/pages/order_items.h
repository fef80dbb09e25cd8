#pragma once

#include <vector>

#include "documents/document_run.h"
#include "documents/pages/page_style.h"

namespace rvde::pages {

/// The table of an order's items. The description takes the room of pictures or prices that are left out.
class ItemTable {
 public:
  /// The run must outlive it.
  explicit ItemTable(const DocumentRun& run);

  Block headings() const;

  /// One block for each item: a line with its units and its door's screen, or a charge.
  std::vector<Block> rows() const;

 private:
  std::vector<PrintRow> shownRows() const;
  Block item(const PrintRow& row) const;
  Block charge(const PrintRow& row) const;
  void writePicture(Block& block, const Row& row) const;
  void writeDescription(Block& block, Span span, const PrintRow& row) const;

  const DocumentRun& run_;
  Span description_;
};

}  // namespace rvde::pages
