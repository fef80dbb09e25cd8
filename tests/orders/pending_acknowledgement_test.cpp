/*
 * Lists a plant's work orders for acknowledgement, formats the fax numbers and gateway addresses
 * they are sent to, and logs what was sent. Posting an order merges its own contacts with its
 * dealer's template into one pending row, whose channel code follows from the contacts found. The
 * code is a sum of 1 for email, 10 for fax and 100 for text. The tests change the order's header
 * or the session, post again and read the same row back.
 */
#include "orders/pending_acknowledgement.h"

#include <gtest/gtest.h>

#include "orders/acknowledgement_channels.h"
#include "platform/base/text.h"
#include "schema/acknowledgement_tables.h"
#include "schema/order_fields.h"
#include "schema/send_templates.h"
#include "session/database.h"
#include "session/work_in_hand.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// A plant's desk with a work order of DEMO.
struct PendingDesk : ::testing::Test {
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);

  Table& pending() { return acknowledgementTable(desk.session, pendconf::table); }
  Table& templates() { return acknowledgementTable(desk.session, contemp::table); }

  // Gives the order's dealer a template with fax numbers and a subject but no email address, so an
  // address found in the pending row must come from the order.
  void giveTemplate(int code, std::string_view faxes) {
    Row row = templates().append();
    row.set(contemp::fdealerno, order.header()[fdealerno]);
    row.set(contemp::fconaction, code);
    row.set(contemp::ffaxnumber, faxes);
    row.set(contemp::fsubj, "Your orders");
  }

  // Looks the order up by its padded number, the form the index is searched with. The result is
  // empty when the order is not listed.
  std::optional<Row> rowOfOrder() {
    return pending().find(pendconf::FWKORDERNO, order.header().padded(fwkorderno));
  }
};

// The template brings fax (10) and the order's address adds email (1), which makes 11,
// "Email/Fax".
TEST_F(PendingDesk, TheOrdersContactsJoinTheTemplatesOnceAndChooseTheirChannel) {
  giveTemplate(10, "555-010-0199");
  order.header().set(femailcon, "Ann@X.example\r\r");
  order.header().set(ffaxcon, "(555) 010-0199");

  EXPECT_EQ(postpendingconfirmation(order), "NEW");
  std::optional<Row> row = rowOfOrder();
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)[pendconf::fconaction], 11);
  EXPECT_EQ(trim((*row)[pendconf::fstraction]), "Email/Fax");
  // The return in front is the joint to the template's empty address list; the two returns that
  // ended the order's own entry are gone.
  EXPECT_EQ((*row)[pendconf::fto], "\rAnn@X.example");
  // The template's number stays as written and the order's is formatted with its leading 1, so the
  // two differ as text and both are kept.
  EXPECT_EQ((*row)[pendconf::ffaxnumber], "555-010-0199\r1-555-010-0199");
  EXPECT_EQ(trim((*row)[pendconf::fsubj]), "Your orders");
  EXPECT_FALSE((*row)[pendconf::fselect]);
  for (const IntegerField& status :
       {pendconf::fmakefile, pendconf::fsendemail, pendconf::fsendfax, pendconf::fsendtxt}) {
    EXPECT_FALSE(row->isBlank(status)) << "a new row is not tried yet, which is 0";
    EXPECT_EQ((*row)[status], 0);
  }

  (*row).set(pendconf::fsubj, "Typed for this order");
  // The same address in other letter case counts as a duplicate, so posting again leaves the
  // contacts as they were.
  order.header().set(femailcon, "ann@x.EXAMPLE");
  EXPECT_EQ(postpendingconfirmation(order), "DUPE");
  row = rowOfOrder();
  EXPECT_EQ((*row)[pendconf::fto], "\rAnn@X.example");
  EXPECT_EQ((*row)[pendconf::ffaxnumber], "555-010-0199\r1-555-010-0199");
  // A second posting must not put the template's subject back over one typed for this order.
  EXPECT_EQ(trim((*row)[pendconf::fsubj]), "Typed for this order");
  EXPECT_EQ(pending().rows().count(), 1);
}

// The order's address gives the pending row code 1, while the template made for the dealer keeps
// code 0: one order's contact does not become the dealer's default.
TEST_F(PendingDesk, ADealerWithoutATemplateGetsAnEmptyOne) {
  order.header().set(femailcon, "buyer@bay.example");
  EXPECT_EQ(postpendingconfirmation(order), "NEW");
  EXPECT_EQ((*rowOfOrder())[pendconf::fconaction], 1);
  EXPECT_EQ((*rowOfOrder())[pendconf::fto], "\rbuyer@bay.example");
  const std::optional<Row> made = templates().find(contemp::FDEALERNO, order.header()[fdealerno]);
  ASSERT_TRUE(made);
  EXPECT_EQ((*made)[contemp::fconaction], 0);
}

TEST_F(PendingDesk, OnlyAPlantsWorkOrdersAreListedAndAServiceOrderLeaves) {
  desk.session.work().gdoctype = OrderKind::Quote;
  EXPECT_EQ(postpendingconfirmation(order), "");
  desk.session.work().gdoctype = OrderKind::WorkOrder;
  desk.session.database().gplantdatabase = false;
  EXPECT_EQ(postpendingconfirmation(order), "");
  EXPECT_TRUE(pending().rows().empty());
  // The refused postings made no template either, so the checks on order kind and database come
  // before the dealer is looked up.
  EXPECT_FALSE(templates().find(contemp::FDEALERNO, order.header()[fdealerno]));

  desk.session.database().gplantdatabase = true;
  EXPECT_EQ(postpendingconfirmation(order), "NEW");
  // An order without contacts is still listed, with code 0.
  EXPECT_EQ((*rowOfOrder())[pendconf::fconaction], 0);
  EXPECT_EQ(trim((*rowOfOrder())[pendconf::fstraction]), "None");
  // Marking a listed order as a service order and posting it takes its row away, and the empty
  // result tells that nothing was listed.
  order.header().set(fservorder, "S");
  EXPECT_EQ(postpendingconfirmation(order), "");
  EXPECT_FALSE(rowOfOrder());
  order.header().set(fservorder, "N");
  EXPECT_EQ(postpendingconfirmation(order), "NEW");
  EXPECT_EQ(postpendingconfirmation(order, PendingAction::Delete), "");
  EXPECT_FALSE(rowOfOrder());
}

TEST(AcknowledgementChannels, FaxNumbersAndGatewayAddresses) {
  // Ten digits gain a leading 1, and eleven that begin with 1 come out the same. Seven digits lose
  // their dash and get no area code. The empty entry keeps its place, "12a.45" loses just its
  // point, and the result ends with a return.
  EXPECT_EQ(formatfaxnumber("123-456-7890\r(123) 456-7890\r\n1 123 456 7890\r456-7890\r\r12a.45"),
            "1-123-456-7890\r1-123-456-7890\r1-123-456-7890\r4567890\r\r12a45\r");
  // Formatting a formatted number changes nothing, so a stored number can pass through again.
  EXPECT_EQ(formatfaxnumber(formatfaxnumber("(123) 456-7890")), formatfaxnumber("(123) 456-7890"));

  // Here seven digits do get the area code: 010-0199 with 555 becomes 15550100199. Eight digits
  // fit no known length and go out as they are.
  EXPECT_EQ(gatewayFaxNumber("(555) 010-0199", "555"), "15550100199");
  EXPECT_EQ(gatewayFaxNumber("010-0199", "555"), "15550100199");
  EXPECT_EQ(gatewayFaxNumber("1 555 010 0199", "555"), "15550100199");
  EXPECT_EQ(gatewayFaxNumber("0100 1990", "555"), "01001990");
  // Blanks become underscores and punctuation is dropped, so "Bay & Sons" keeps two underscores
  // where the ampersand stood between two blanks.
  EXPECT_EQ(
      faxGatewayAddress("15550100199", gatewayName("BAY 12"), gatewayName("Bay & Sons, Inc."), "fax.example"),
      "15550100199/to=BAY_12/co=Bay__Sons_Inc@fax.example");
  EXPECT_EQ(faxGatewayAddress("15550100199", "", "", "fax.example"), "15550100199@fax.example");

  // A digit other than 0 or 1 spoils the whole code: 14 is "None" although its tens digit alone
  // would mean fax.
  for (const auto& [code, text] : {std::pair{1, "Email"},
                                   {10, "Fax"},
                                   {100, "Text"},
                                   {11, "Email/Fax"},
                                   {101, "Email/Text"},
                                   {110, "Fax/Text"},
                                   {111, "Email/Fax/Text"},
                                   {0, "None"},
                                   {4, "None"},
                                   {14, "None"}}) {
    EXPECT_EQ(channelText(code), text) << code;
  }
  EXPECT_TRUE(hasChannel(110, channel::kText));
  EXPECT_FALSE(hasChannel(110, channel::kEmail));
  // The test for a single channel refuses such codes as well, so 14 does not count as fax, nor 5
  // as email.
  EXPECT_FALSE(hasChannel(14, channel::kFax));
  EXPECT_FALSE(hasChannel(5, channel::kEmail));
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

// Type A is found through ACKONLY and type C through CONONLY. The search by day alone lands on
// 200100, the entry logged first, although 200099 is the lower number.
TEST(ConfirmationLog, EachKindHasATagOfItsOwn) {
  Workstation desk(sample::Kind::Plant);
  updateconfirmationlog(desk.session,
                        {.dealer = "DEMO", .order = "200100", .type = "A", .action = "Auto-Email to a"});
  updateconfirmationlog(desk.session,
                        {.dealer = "DEMO", .order = "200099", .type = "C", .action = "Auto-Text to b"});
  const Table& log = acknowledgementTable(desk.session, confirmlog::table);
  EXPECT_EQ(log.rows(confirmlog::ACKONLY).count(), 1);
  EXPECT_EQ(trim(log.rows(confirmlog::CONONLY).first().value()[confirmlog::fwkorderno]), "200099");
  EXPECT_EQ(trim(log.findNear(confirmlog::STRDATET, "20260310").value()[confirmlog::fwkorderno]), "200100");
}

}  // namespace
}  // namespace rvde
