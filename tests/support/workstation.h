#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "session/open_order.h"
#include "session/session.h"
#include "support/recorded_programs.h"
#include "support/recorded_prompts.h"
#include "support/sample_installation.h"

namespace rvde {

/// A window or door for a test: white, clear glass with 270N coating, no grid, measured tip to tip.
struct SampleWindow {
  std::string model = "3121";

  /// In decimal inches.
  Decimal width = 48;
  Decimal height = 36;
  int quantity = 1;
};

/// Someone logged in at a private copy of a sample installation, without any screen:
///
///     Workstation desk;
///     OpenOrder& quote = desk.newOrder();
///     Row slider = desk.addLine(quote, {"3121", 72, 48});
///
/// At a dealer's it is DEMO's ADMIN, and at a sales office or a plant it is PLANT's SUPER.
class Workstation {
 public:
  explicit Workstation(sample::Kind kind = sample::Kind::Dealer);

  /// A second workstation on the same files, with its own Session, prompts and clock.
  Workstation another() const { return Workstation(files_, kind_); }

  const SampleInstallation& files() const { return *files_; }

  /// Becomes another of the sample's users, without being asked for a password.
  void logIn(std::string_view account, std::string_view user);

  /// What `Session::reference` answers, for a test to change or add to. The files stay as they are.
  Table& changeReference(const TableDefinition& definition);

  /// Puts an empty table in memory in the place of a reference or live table.
  Table& emptyTable(const TableDefinition& definition);

  /// This workstation's own opening of the quotes or the work orders.
  OrderTables& tables(OrderKind kind = OrderKind::Quote);

  // These rows are numbered and filled as on entry, but no rule has run on them: they have no sash, glass or
  // screen sizes and no price. They stay pending until `save`.

  /// A header dated today, with the dealer's name, address and discounts.
  OpenOrder& newOrder(OrderKind kind = OrderKind::Quote, std::string_view dealer = "DEMO");
  Row addLine(const OpenOrder& order, const SampleWindow& window = {});

  /// The next unit of a mulled, T-bar or bay line, whose `fnumunits` then counts it.
  Row addUnit(const OpenOrder& order, Row& line, const SampleWindow& window);
  Row addAccessory(const OpenOrder& order, std::string_view part, Decimal price, int quantity = 1);

  /// Commits every table of the order.
  void save(const OpenOrder& order);

  /// Opens a stored order. Throws when there is none of that number.
  OpenOrder& openOrder(OrderKind kind, std::string_view number);

 private:
  Workstation(std::shared_ptr<SampleInstallation> files, sample::Kind kind);

  std::shared_ptr<SampleInstallation> files_;
  sample::Kind kind_;

 public:
  RecordedPrompts prompts;
  RecordedPrograms programs;

  /// It starts on Tuesday, March 10, 2026, at 09:30 in the morning.
  ManualClock clock{DateTime(Date(2026, 3, 10), 9, 30)};
  Session session{prompts, clock, programs};

 private:
  std::list<OrderTables> tables_;
  std::list<OpenOrder> orders_;
};

}  // namespace rvde
