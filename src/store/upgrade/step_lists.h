#pragma once

// The history of the tables' layouts. A new field goes at the end of its table's last list, and into
// src/schema for new installations.

#include <string_view>

#include "store/upgrade/step.h"

namespace rvde::upgrade {

/// `kes`, which is seen to at every start.
Step settingsStep();

/// All that a program of that version does to a database of an earlier one, in order.
Steps tableSteps(std::string_view version);

// The pieces of that list.

enum class OrderSet { WorkOrders, Quotes, EdtCopies };

Steps jobAddressTagSteps();
Steps heldHeaderSteps();
Steps headerSteps(OrderSet set);
Steps lineSteps(OrderSet set);
Steps subUnitSteps(OrderSet set);
Steps accessorySteps(OrderSet set);
Steps plungeLockSteps();
Steps specialScreenSteps();

Steps modelSteps();
Steps productSteps();
Steps dealerSteps();
Steps loginSteps();

/// Room for a password's hash. It is taken at every start, at a plant as well, whatever the version.
Step loginPasswordWidthStep();
Steps accountAndReportSteps();

/// Room in the screen pieces for a colour kept by name. A plant's tables are never upgraded by version, so it
/// is taken at every start, whatever the version, on `kxwds` and on the held orders' copy of it alike.
Step screenColourWidthStep();

/// The fourteen steps of a transfer database's tables, and the fill of their blank special-screen fields.
Steps transferSteps();

/// Every dealer number is text of 12 characters.
Change dealerNumberWidth();

/// The primary, manufacturing and invoicing plant.
Change plantCodes();

}  // namespace rvde::upgrade
