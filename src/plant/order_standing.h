#pragma once

// Where an order stands at a plant.

#include "session/plant_side.h"

namespace rvde {

class OpenOrder;
class Row;

/// The codes of `fpriority`.
namespace priority {
inline constexpr int kScheduled = 2;
inline constexpr int kScreensPending = 9;
inline constexpr int kOnHold = 99;
inline constexpr int kCashInAdvance = 555;
inline constexpr int kNew = 999;
}  // namespace priority

bool isPlantWorkOrder(const OpenOrder& order);

/// An order of screens that follow their windows; and the same on a plant's database.
bool isScreenOrder(const Row& header);
bool isPlantScreenOrder(const OpenOrder& order);

/// A repair or a replacement, which is delivered free of charge.
bool isServiceOrder(const Row& header);

/// Whether its dealer pays before anything is made.
bool isCashInAdvance(const Row& header);

/// Whether production has yet to accept it; and the priority that it waits under until then.
bool awaitsScheduling(const Row& header);
int waitingPriorityOf(const Row& header);

}  // namespace rvde
