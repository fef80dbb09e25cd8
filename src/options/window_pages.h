#pragma once

// The pages of windows and patio doors, and of their sub-units. Each lists its prompts in its own order.

#include <optional>
#include <string_view>

#include "options/page_build.h"

namespace rvde {

/// Of a line without a package.
void displayStandardOptions(PageBuild& build);

/// Of the two everyday packages, QM and MR, which leave the glass open.
void display_qmt_options(PageBuild& build);
void display_mrd_options(PageBuild& build);

/// Of a bare insulated glass unit.
void display_igu_options(PageBuild& build);

/// Of a door lite: its glass alone, whatever package it carries.
void display_lite_options(PageBuild& build);

/// The page of a package's line or sub-unit, by the package code in capitals. Null for a code that has none.
using PackagePage = void (*)(PageBuild& build);
PackagePage packagePageOf(std::string_view code);

/// A package that fixes its glass, so that its pages offer no coating, strength, thickness, upgrade or gas.
struct FixedGlassPackage {
  std::string_view code;

  /// Written to the record of every page. Some leave krypton as it is.
  bool argon = false;
  std::optional<bool> krypton;
  bool brace = false;

  /// Posts the package's glass once more, now that the record is marked as the package's. Its page says when,
  /// and with which action. Null where it posts none.
  void (*postAgain)(PageBuild& build) = nullptr;
};

/// What such a package writes on every page, before the body of its prompts.
void writeFixedValues(PageBuild& build, const FixedGlassPackage& package);

/// Its glass, after the body: the tempering default, the package's mark and second posting, the panes, and
/// the glass type and tempering of each lite.
void displayFixedGlass(PageBuild& build, const FixedGlassPackage& package);

}  // namespace rvde
