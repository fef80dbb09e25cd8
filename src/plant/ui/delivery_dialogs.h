#pragma once

#include "plant/delivery_charge.h"

namespace rvde {

/// Runs the advisory "Local Delivery Request". On a dealer's quote it also takes `fdelchgmup`, the dealer's
/// own addition to the charge.
void deliverychargealert(const OpenOrder& order, DeliveryAlert alert);

/// Runs "Delivery Charges", which sets the order's charge as a flat rate, by the mile, or none.
void comdeliverycharges(const OpenOrder& order);

/// Runs the list of the dealer's exempt addresses, which a plant may also correct there. Answers the one
/// picked.
std::optional<Row> displayexemptaddresses(const OpenOrder& order);

}  // namespace rvde
