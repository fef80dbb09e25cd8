#pragma once

// What the sample tools share: a run of the program with nobody in front of it, signed in as one user, and
// orders entered at its line form as a user would enter them, so that every rule of a save runs.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/login/sign_in.h"
#include "platform/tables/row.h"
#include "session/order_tables.h"

namespace rvde::sample {

/// A row to take from one of a line's option lists.
struct Pick {
  std::string_view list;
  std::string_view code;
};

struct Window {
  std::string_view model, quantity, width, height, location;
  std::vector<Pick> options;
};

struct Job {
  std::string_view name, address;
  std::vector<Window> windows;
};

struct OrderChoices {
  std::string_view dealer = "DEMO";
  /// The screens are made and delivered after the windows.
  bool screensLater = false;
  std::function<void(Row&)> headerValues;
};

struct SavedOrder {
  std::string number;
  std::vector<std::string> lineSerials;
};

/// At a plant, as the clerk picks the tax location on the header: for a dealer that pays Washington's sales
/// tax, the location named as the dealer's city gives the order its tax code and its state and local rates.
/// Elsewhere, or where no location has that name, the header stays as it is.
void takeDealersTaxLocation(const Session& session, Row& header);

/// Starts an order in `tables` for the dealer, enters each window at the line form, saves and closes it.
/// Throws when a value is refused or the order was not saved.
SavedOrder enterOrder(const OrderTables& tables, const Job& job, const OrderChoices& choices = {});

/// Runs the program on the installation: it is brought up to date, `whoOf` says who signs in, and `work`
/// stands in for the home screen. Messages go to standard error. Throws when the sign-in is refused.
void runUnattended(const std::filesystem::path& installation,
                   const std::function<LoginAttempt(const Session&)>& whoOf,
                   const std::function<void(Session&)>& work);

/// The `main` of a sample tool that takes one installation: "usage: NAME DIR/KTR" and 2 without it, the
/// fault and 1 when `run` throws, else 0.
int runSampleTool(int argc, char** argv, std::string_view name, std::string_view usage,
                  const std::function<void(const std::filesystem::path&)>& run);

}  // namespace rvde::sample
