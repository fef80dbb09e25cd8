#pragma once

// The fixed wording of an order's document, its e-mail and its file names.

#include <string>
#include <string_view>

#include "documents/document_run.h"

namespace rvde {

class Session;

/// The maker at a plant, and elsewhere the dealer: name, street, phone, fax and e-mail.
std::string informationLine(const Session& session, const Row& dealer);

inline constexpr std::string_view kRushAdvisory =
    "** RUSH ORDERS CANNOT BE REVISED, CANCELLED OR RETURNED. **";

std::string reviewAdvisory(const Session& session, PrintAction action);
std::string freightAdvisory(const Session& session);

/// Empty except on a quote whose dealer, ship-to address or job lies there.
std::string californiaAdvisory(const OpenOrder& order, const Row& dealer);

/// Empty where nothing was missed and the totals show what was given.
std::string edtSentence(const EdtDiscount& discount, Decimal given, Decimal missed);

/// Sets the subject, the copies and the attachment's name in the order's OrderOutput, and the body unless
/// there is one already.
void prepareMail(const OpenOrder& order);

/// "AB12_WO_4711_PO-7_Lake-House": the name of the order's document as an attachment (`gfilelongname`), the
/// purchase order and job only where they are given.
std::string fileLongName(const OpenOrder& order);

enum class OrderDocument { Order, DeferredScreens };

/// "AB12_WO_4711__Lake-House": dealer, kind, number, purchase order and job.
std::string orderFileStem(const OpenOrder& order, OrderDocument document = OrderDocument::Order);

}  // namespace rvde
