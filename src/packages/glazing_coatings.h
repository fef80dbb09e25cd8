#pragma once

// A low-E coating is named for the panes it coats: a triple-glazed unit has a coating of three panes, a dual
// one of two. Changing the number of panes changes the coating of the line and of every unit under it.

#include <string>
#include <string_view>

namespace rvde {

class OpenOrder;
class Row;

/// The dual coating that a coating becomes on two panes, by its first character alone: a combination of three
/// panes gives the coating of its outer one, a dual one the usual coating of its family (340 gives 366), and
/// "D" gives "452" (or "452N").
std::string onTwoPanes(const std::string& coating);

/// Whether going to two panes rewrites `coating`: a triple coating, and the dual families that answer to one.
bool changesOnTwoPanes(std::string_view coating);

/// The triple coating that a dual one becomes on three panes. Empty where there is none.
std::string onThreePanes(std::string_view coating);

/// Gives the line and its units `coating` and empties the coatings and strengths of their single lites.
void setUnitCoating(const OpenOrder& order, Row& line, std::string_view coating);

/// When `lites` is not 3: gives the line and its units the dual form of `coating`, where it has one.
void ChangeTripleGlazeToDualGlaze(const OpenOrder& order, Row& line, std::string_view coating, int lites);

/// When `lites` is 3: gives the line and its units the triple form of `coating`, where it has one.
void ChangeDualGlazeToTripleGlaze(const OpenOrder& order, Row& line, std::string_view coating, int lites);

}  // namespace rvde
