#pragma once

// A line has one low-E coating, but not every glass type can be had with every coating.

#include <string>
#include <string_view>

namespace rvde {

class Row;
class Session;

/// After a change of glass type: gives each lite of a line or sub-unit the coating that stands in for `code`
/// on its glass, where it needs one of its own.
void updatelowe(const Session& session, Row& row, std::string_view code);

/// The dual-glazed coating that answers to a triple-glazed one. Empty when there is none, and for any number
/// of `lites` but 0, which means dual glazing.
std::string comconvertlowe(int lites, std::string_view code);

}  // namespace rvde
