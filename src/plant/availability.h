#pragma once

namespace rvde {

class Row;

/// How much of a line has still to pass each stage of production. The shop floor counts these down.
struct Availability {
  int toBatch = 0;
  int unitsToBatch = 0;
  int toSchedule = 0;
  int toComplete = 0;
  int toShip = 0;
  int toInvoice = 0;
};

/// The counters of a line of which nothing is made yet. The units of a T-bar line are batched one by one, but
/// go on from there as one frame.
Availability fullAvailability(const Row& line);

/// Gives the line those counters. One that has them already is not changed.
void makeFullyAvailable(Row& line);

}  // namespace rvde
