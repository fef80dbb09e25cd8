/*
 * Maintains the plant's list of acknowledgements due to go out. A call either takes the order's
 * row off the list, or gathers the order's contacts and the dealer's template, then refreshes the
 * row found for that dealer and order or adds one. The template gives the texts and the channel
 * code, and the order adds the contacts that are lacking. No commit is made here: the rows are
 * changed in their tables and no more.
 */
#include "orders/pending_acknowledgement.h"

#include "orders/acknowledgement_channels.h"
#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/acknowledgement_tables.h"
#include "schema/order_fields.h"
#include "schema/send_templates.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/session.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

namespace pending = pendconf;

/// The order's own contacts that a list lacks, compared as case-blind pieces of the list's text.
std::vector<std::string> additionsTo(std::string_view list, const std::vector<std::string>& contacts) {
  std::vector<std::string> added;
  for (const std::string& contact : contacts) {
    if (!containsAnyCase(list, contact)) added.push_back(contact);
  }
  return added;
}

/// A To list built only from additions begins with a CR, as the run has always stored it.
std::string withAdditions(std::string_view list, const std::vector<std::string>& added) {
  std::string text = trim(list);
  // With nothing to add, the list comes back merely trimmed. List a with additions b and c becomes
  // a, CR, b, CR, c.
  if (!added.empty()) text += "\r" + join(added, "\r");
  return text;
}

struct OrderContacts {
  std::vector<std::string> emails;
  std::vector<std::string> faxes;
};

// Mends: an e-mail line taken as it stands, with a blank before its address, would not be found in a list
// that has the address, and would add it a second time; each line is taken trimmed.
OrderContacts contactsOf(const Row& header) {
  // The fax text is formatted before it is split, so it is the formatted number that is sought in
  // a list.
  return {contactLines(trim(header[femailcon])), contactLines(formatfaxnumber(trim(header[ffaxcon])))};
}

/// The template's code, with e-mail and fax added where the order brings contacts for a channel that it
/// lacks.
int codeWith(int code, bool addsEmail, bool addsFax) {
  // The code is a sum of channels, so one that it already holds must not be added again. Code 1
  // with additions for both keeps its e-mail as it is and gains only kFax.
  if (addsEmail && !sameAsOneOf(std::to_string(code), {"1", "11", "101", "111"})) code += channel::kEmail;
  if (addsFax && !sameAsOneOf(std::to_string(code), {"10", "11", "110", "111"})) code += channel::kFax;
  return code;
}

struct Carried {
  int code = 0;
  std::string to;
  std::string cc;
  std::string bc;
  std::string subject;
  std::string body;
  std::string faxes;
  std::string texts;
};

Carried fromTemplate(Table& templates, const Row& header, const OrderContacts& contacts) {
  const std::optional<Row> found = templates.find(contemp::FDEALERNO, header[fdealerno]);
  if (!found) {
    // A dealer without a template gets an empty one with code 0, which the next order will find.
    // For this order the code comes from its contacts alone, and the lists stay empty until the
    // contacts are added to the row.
    Row made = templates.append();
    made.set(contemp::fdealerno, header[fdealerno]);
    made.set(contemp::fconaction, 0);
    return {.code = codeWith(0, !contacts.emails.empty(), !contacts.faxes.empty())};
  }
  const Row& row = *found;
  // The comparison is with the template's lists, not with those of a row already listed. An
  // address that the template has leaves its code unchanged.
  const bool addsEmail = !additionsTo(row[contemp::fto], contacts.emails).empty();
  const bool addsFax = !additionsTo(row[contemp::ffaxnumber], contacts.faxes).empty();
  return {.code = codeWith(row[contemp::fconaction], addsEmail, addsFax),
          .to = join(contactLines(row[contemp::fto]), "\r"),
          .cc = row[contemp::fcc],
          .bc = row[contemp::fbc],
          .subject = row[contemp::fsubj],
          .body = row[contemp::fbody],
          .faxes = join(contactLines(row[contemp::ffaxnumber]), "\r"),
          .texts = row[contemp::ftxtnumber]};
}

// Shared by new and refreshed rows, so that a listed order follows later changes to its dates,
// priority and job, and its channel code is worked out afresh.
void setOrderValues(Row& row, const Row& header, const Carried& carried) {
  row.set(pending::fpriority, header[fpriority]);
  row.set(pending::fclaimno, header[fclaimno]);
  row.set(pending::forddate, header[forddate]);
  row.set(pending::fcompldate, header[fcompldate]);
  row.set(pending::feshpdate, header[feshpdate]);
  row.set(pending::fpono, header[fpono]);
  row.set(pending::fjobname, header[fjobname]);
  row.set(pending::fconaction, carried.code);
  row.set(pending::fstraction, channelText(carried.code));
}

// Copies, subject, body, text numbers and send statuses stay as they stand in the row. The To and
// fax lists only grow: a contact taken off the order remains in them.
void refresh(Row& row, const Row& header, const Carried& carried, const OrderContacts& contacts) {
  setOrderValues(row, header, carried);
  row.set(pending::fto, withAdditions(row[pending::fto], additionsTo(row[pending::fto], contacts.emails)));
  row.set(pending::ffaxnumber,
          withAdditions(row[pending::ffaxnumber], additionsTo(row[pending::ffaxnumber], contacts.faxes)));
}

// The dealer and order number are set only here, since a refreshed row was found by them.
void add(Table& rows, const Row& header, const Carried& carried, const OrderContacts& contacts) {
  Row row = rows.append();
  row.set(pending::fselect, false);
  row.set(pending::fdealerno, header[fdealerno]);
  row.set(pending::fwkorderno, header[fwkorderno]);
  row.set(pending::fedt, header[fedt]);
  setOrderValues(row, header, carried);
  row.set(pending::fto, withAdditions(carried.to, additionsTo(carried.to, contacts.emails)));
  row.set(pending::fcc, carried.cc);
  row.set(pending::fbc, carried.bc);
  row.set(pending::fsubj, carried.subject);
  row.set(pending::fbody, carried.body);
  row.set(pending::ffaxnumber, withAdditions(carried.faxes, additionsTo(carried.faxes, contacts.faxes)));
  row.set(pending::ftxtnumber, carried.texts);
  for (const IntegerField& status :
       {pending::fmakefile, pending::fsendemail, pending::fsendfax, pending::fsendtxt})
    row.set(status, 0);
}

void removeRowOf(Table& rows, std::string_view orderNumber) {
  // The lookup goes by order number alone, so the row is found even if the order's dealer has
  // changed. Padding keeps 123 from matching the start of 1234.
  if (std::optional<Row> row = rows.find(pending::FWKORDERNO, pending::fwkorderno.padded(orderNumber)))
    row->remove();
}

/// A conversion runs while the quotes are open, and adds no row.
bool listsAcknowledgements(const OpenOrder& order) {
  const Session& session = order.session();
  const bool amongQuotes = session.work().gdoctype == OrderKind::Quote;
  return session.database().gplantdatabase && order.isWorkOrder() && !amongQuotes;
}

}  // namespace

std::string postpendingconfirmation(const OpenOrder& order, PendingAction action) {
  if (!listsAcknowledgements(order)) return "";
  const Session& session = order.session();
  const Row& header = order.header();
  Table& rows = acknowledgementTable(session, pendconf::table);
  // An order marked S is handled like a deleted one, and loses a row it was given before the mark.
  if (action == PendingAction::Delete || sameText(header[fservorder], "S")) {
    removeRowOf(rows, trim(header[fwkorderno]));
    return "";
  }
  const OrderContacts contacts = contactsOf(header);
  const Carried carried = fromTemplate(acknowledgementTable(session, contemp::table), header, contacts);
  // Both parts are padded to their field widths, so that the order number starts at the same place
  // in each key.
  const std::string key = header.padded(fdealerno) + header.padded(fwkorderno);
  if (std::optional<Row> found = rows.find(pending::DEALERWKO, key)) {
    refresh(*found, header, carried, contacts);
    return "DUPE";
  }
  add(rows, header, carried, contacts);
  return "NEW";
}

void postAcknowledgementIfDue(const OpenOrder& order) {
  const Row& header = order.header();
  // Once any of these is set, the order is no longer posted from here, and a row it already has is
  // left untouched.
  const bool hasGoneOut = header[fprinted] || header[ffaxdoc] || header[ffaxcom];
  if (isPlantWorkOrder(order) && !hasGoneOut && !order.session().work().gviewedt)
    static_cast<void>(postpendingconfirmation(order));
}

}  // namespace rvde
