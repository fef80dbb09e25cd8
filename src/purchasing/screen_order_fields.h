#pragma once

// The fields of a screen order that the vendor reads by position: what the screen is, its colour, its mesh
// and its spreader bar, worked out from the unit and its line.

#include <string>
#include <string_view>

#include "platform/base/date.h"
#include "platform/base/decimal.h"
#include "platform/tables/row.h"
#include "purchasing/supplier_file.h"

namespace rvde {

/// The 19 columns of the screen files.
std::string screenOrderHeader();

/// Installed at the plant, shipped boxed, or made for a patio door.
enum class ScreenFile { Installed, Boxed, PatioDoor };

/// The names of a day's screen files, from "QV122126" at the first plant: IQV122126.csv, QV122126-BOXED.csv
/// and QV122126-PD.csv first, each numbered by itself after; the order numbers always carry the number,
/// "IQV122126-0" for the first.
SupplierFileName screenOrderName(ScreenFile file, std::string_view plantCode, Date today, int attempt);

/// A model's character, 1 first; a blank when it is shorter.
char modelChar(std::string_view model, size_t place);

/// The fourth character is a digit 1 to 9: the unit has a screen.
bool hasScreenDigit(std::string_view model);

/// Models beginning "4622" or "4722" take one screen for the whole unit.
bool takesOneScreen(std::string_view model);

/// The screen's width and height as the vendor cuts them: a sixteenth off where the model asks.
Decimal vendorScreenWidth(std::string_view model, Decimal width);
Decimal vendorScreenHeight(std::string_view model, Decimal height);

/// "SH", "SH5LIFT", "PD1580SS" and the like, from the model's class.
std::string screenType(std::string_view modelClass, const Row& line, const Row& unit);

/// The screen's colour word from the line's finish code, its frame colour and its screen colour.
std::string screenColour(const Row& line);

std::string meshType(std::string_view screenCode);

/// The spreader bar of the `pass`th screen of a unit (1 first). The aluminium order writes its own "842"
/// rule, by the line's operating sashes.
enum class SpreaderRule { ScreenOrder, AluminiumOrder };
std::string spreaderBar(const Row& line, const Row& unit, Decimal width, Decimal height, int pass,
                        SpreaderRule rule = SpreaderRule::ScreenOrder);

/// "12/18 - 4 - #27", with ".1" behind for the models whose screens come in halves.
std::string screenBatchId(Date batchDate, int batch, int bin, std::string_view model);

}  // namespace rvde
