#pragma once

namespace rvde {

class OpenOrder;
class Row;

/// Copies the options that are chosen once for a whole line to its sub-units, and configures their panes
/// again. A line without a valid foam code gets "F" first. Values flow one way: a unit's own are overwritten.
void comupdateedit(const OpenOrder& order, Row& line);

}  // namespace rvde
