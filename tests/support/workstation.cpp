/*
 * Logs a session in on a copy of the sample data and builds quotes and work orders there, row by
 * row. Opening runs in a fixed order: installation, local configuration, database, system settings
 * and then the login, which looks up its user in that database. An order starts with its header,
 * from `newOrder` or `openOrder`; lines, units and accessories are then appended to the order's
 * open tables. `tables` opens each kind once, so orders of one kind share their tables, and `save`
 * commits them.
 */
#include "support/workstation.h"

#include "platform/crypto/password_hash.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/credentials.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/program_version.h"
#include "session/pseudo_discounts.h"
#include "session/user_defaults.h"

namespace rvde {
namespace {

template <class Found>
Found required(std::optional<Found> found, std::string_view what) {
  if (!found) throw std::runtime_error("The sample has no " + std::string(what) + ".");
  return *found;
}

Row dealerRow(const Session& session, std::string_view number) {
  return required(session.table(kxdlr::table).find(kxdlr::FDEALERNO, number), number);
}

// `discount` is read from a dealer's row and written to an order's header, `wholesale` is read
// from the dealer alone, and `pseudo` points to the member that `logIn` fills for the session.
struct Series {
  NumberField discount;
  NumberField wholesale;
  Decimal PseudoDiscounts::*pseudo;
};

constexpr Series kSeries[] = {
    {fqarn1dis, kxdlr::fqarn1who, &PseudoDiscounts::gpseudoqarn1dis},
    {ftevkondis, kxdlr::ftevkonwho, &PseudoDiscounts::gpseudotevkondis},
    {ftevko4dis, kxdlr::ftevko4who, &PseudoDiscounts::gpseudotevko4dis},
    {f2000dis, kxdlr::f2000who, &PseudoDiscounts::gpseudo2000dis},
    {fqarn5dis, kxdlr::fqarn5who, &PseudoDiscounts::gpseudoqarn5dis},
    {fqarn6dis, kxdlr::fqarn6who, &PseudoDiscounts::gpseudoqarn6dis},
    {fqarn68dis, kxdlr::fqarn68who, &PseudoDiscounts::gpseudoqarn68dis},
    {ftevko2dis, kxdlr::ftevko2who, &PseudoDiscounts::gpseudotevko2dis},
    {fsovradis, kxdlr::fsovrawho, &PseudoDiscounts::gpseudosovradis},
};

// A wholesale value of 0 counts as not given, and the discount stands in for it: wholesale 0 with
// discount 40 gives 40, wholesale 35 with discount 40 gives 35.
Decimal wholesaleOf(const Row& dealer, const Series& series) {
  return dealer[series.wholesale] != 0 ? dealer[series.wholesale] : dealer[series.discount];
}

// Whole inches stay before the point, and the sixteenths become the two digits after it: 48.5 has
// 0.5 * 16 = 8 sixteenths and gives 48.08, 36.75 gives 36.12. What is left below a sixteenth is
// cut off, not rounded.
Decimal packedSixteenths(Decimal inches) {
  return truncate(inches) + truncate(fraction(inches) * 16) / 100;
}

void setModel(const Session& session, Row& unit, std::string_view number) {
  const Row model = required(session.reference(kxwin::table).find(kxwin::FMODELNO, number), number);
  for (const char* name : {"fmodelno", "fline", "fwindows", "fglass", "foperate", "fsashes", "forientn",
                           "fincbatch", "fincpo"}) {
    if (unit.has(name)) unit.copyField(name, model);
  }
}

// Runs after `setModel`, because `fwindows`, which decides `fglstr`, is copied from the model
// there.
void setOptions(Row& unit) {
  const std::string_view strength = unit[fwindows] == 0 ? "31" : "22";
  const std::pair<FieldName, Value> options[] = {
      {fmodpartty, "M"}, {fcolor, "WH"},   {fmeasurety, "2 "}, {fglassty1, "CL"}, {fglassty2, "CL"},
      {flowe, "270N"},   {fgrid, "N"},     {fglstr, strength}, {fopening, "2"},   {fstandard, true},
      {fvcb, "--"},      {fflattrim, "N"}, {fwarranty, false}};
  for (const auto& [field, value] : options) {
    if (unit.has(field)) unit.setValue(field, value);
  }
}

// Each size is stored twice, packed and in decimal inches: a width of 48.5 goes into `fhorsize` as
// 48.08 and into `fhormfsize` as 48.5. The callers fill in the rest through the Row that `append`
// answers.
Row appendWindow(const OpenOrder& order, Table& table, const SampleWindow& window) {
  Row unit(table.layout());
  unit.set(fwkorderno, order.number());
  unit.set(fserialno, order.tables().comnewserialno());
  setModel(order.session(), unit, window.model);
  setOptions(unit);
  unit.set(fhorsize, packedSixteenths(window.width));
  unit.set(fversize, packedSixteenths(window.height));
  unit.set(fhormfsize, window.width);
  unit.set(fvermfsize, window.height);
  return table.append(unit);
}

// Lines and accessories share one numbering: with two lines and one accessory the next item is 4.
// Ask before appending, or the new row counts itself.
int nextItemNumber(const OpenOrder& order) {
  return order.lines().count() + order.accessories().count() + 1;
}

/// A hash tells nothing; the sample's users have their names for passwords.
std::string passwordOf(const CredentialRow& login, std::string_view user) {
  const std::string stored = login[rvaccount::fpassword];
  return isPasswordHash(stored) ? std::string(user) : stored;
}

}  // namespace

Workstation::Workstation(sample::Kind kind) : Workstation(std::make_shared<SampleInstallation>(kind), kind) {}

Workstation::Workstation(std::shared_ptr<SampleInstallation> files, sample::Kind kind)
    : files_(std::move(files)), kind_(kind) {
  useInstallation(session, files_->folder());
  readLocalConfiguration(session);
  std::filesystem::create_directories(session.installation().gtempdir);
  session.installation().gprimaryavailable = true;
  session.installation().gprimarydbf = true;
  useDatabase(session, files_->dataDirectory());
  readSystemSettings(session);
  kind == sample::Kind::Dealer ? logIn("DEMO", "ADMIN") : logIn("PLANT", "SUPER");
}

void Workstation::logIn(std::string_view account, std::string_view user) {
  const Table logins = session.open(rvaccount::table);
  const CredentialRow found =
      required(CredentialRow::findLogin(session.settings(), logins, account, user), user);
  Login& login = session.login();
  // The whole Login is replaced, so members not named here return to their defaults and nothing of
  // an earlier user stays in it.
  login = {.gvalidlogin = true,
           .gaccountname = std::string(account),
           .gusername = std::string(user),
           .gpassword = passwordOf(found, user),
           .gusepasswords = passwordsRequired(session.settings(), session.open(rvdeini::table), account),
           .gauthority = found[rvaccount::fauthority],
           .gviewallquotes = found.row()[rvaccount::fvaq],
           .gviewallwos = found.row()[rvaccount::fvaw]};
  userdefaults(session, readUserDefaults(found.row()[rvaccount::fdefaults]));

  const std::optional<Row> dealer = session.open(kxdlr::table).find(kxdlr::FDEALERNO, account);
  // An account without a dealer's row keeps the login as set so far, and the session's pseudo
  // discounts are left untouched.
  if (!dealer) return;
  login.gdealeraccessrestrictions = (*dealer)[kxdlr::rc];
  if (login.isDealerSide()) {
    login.gdealerno = account;
    login.gdealername = (*dealer)[kxdlr::fcompany];
  }
  if (session.database().isPlantOrSecondFirm()) return;
  for (const Series& series : kSeries)
    session.pseudoDiscounts().*series.pseudo = wholesaleOf(*dealer, series);
}

Table& Workstation::changeReference(const TableDefinition& definition) {
  return session.data().reference(definition.name);
}

Table& Workstation::emptyTable(const TableDefinition& definition) {
  return session.data().substitute(definition.name, Table::inMemory(definition));
}

OrderTables& Workstation::tables(OrderKind kind) {
  for (OrderTables& tables : tables_) {
    if (tables.kind() == kind) return tables;
  }
  // A list, unlike a vector, leaves its elements in place as it grows, so references handed out
  // earlier stay valid. `orders_` relies on the same.
  return tables_.emplace_back(OrderTables::open(session, kind));
}

OpenOrder& Workstation::newOrder(OrderKind kind, std::string_view dealerNumber) {
  const Row dealer = dealerRow(session, dealerNumber);
  Row header(tables(kind).headers().layout());
  header.set(fwkorderno, tables(kind).comwono());
  for (const char* name : {"fdealerno", "fdealercod", "fcompany", "fwpsubacct", "fshiptodlr", "fsaddr1",
                           "fscity", "fsstate", "fszip", "ftaxrate1", "ftaxrate2", "ftaxrate3", "fterms"}) {
    header.copyField(name, dealer);
  }
  // A quote takes the dealer's discount as it stands, a work order the wholesale value where there
  // is one: discount 40 and wholesale 35 give 40 on a quote and 35 on a work order.
  for (const Series& series : kSeries) {
    header.set(series.discount,
               kind == OrderKind::Quote ? dealer[series.discount] : wholesaleOf(dealer, series));
  }
  for (const TextField& plant : {fplantcode, fpriplant, fmfgplant, finvplant}) {
    header.set(plant, session.database().gplantcode);
  }
  header.set(fmcompany, dealer[kxdlr::fcompany]);
  header.set(forddate, clock.today());
  header.set(fpriority, session.database().gplantdatabase ? 999 : 2);
  header.set(fservorder, "N");
  header.set(fspecscrn, "N");
  header.set(fversion, gpricetablestartversion);
  // The login follows the dealer of the latest new order; `openOrder` leaves it alone.
  session.login().gdealerno = dealerNumber;
  session.login().gdealername = dealer[kxdlr::fcompany];
  return orders_.emplace_back(tables(kind), tables(kind).headers().append(header));
}

Row Workstation::addLine(const OpenOrder& order, const SampleWindow& window) {
  const int item = nextItemNumber(order);
  Row line = appendWindow(order, order.tables().lines(), window);
  line.set(fitemno, item);
  for (const IntegerField& count :
       {fqty, favailbat, favailbat2, favailschd, favailcomp, favailship, favailinv}) {
    line.set(count, window.quantity);
  }
  return line;
}

// Uses the model and sizes of `window`, not its quantity, and updates the caller's `line` as well.
Row Workstation::addUnit(const OpenOrder& order, Row& line, const SampleWindow& window) {
  const int number = order.unitsOf(line).count() + 1;
  Row unit = appendWindow(order, order.tables().units(), window);
  unit.set(fserialno2, line[fserialno]);
  unit.set(funitno, number);
  const bool isBayOrBow = between(line[fwindows], 3, 8);
  unit.set(isBayOrBow ? fbaybow : fmulled, true);
  line.set(fnumunits, number);
  // A line of quantity 2 that gets its third unit has 2 * 3 = 6 here.
  line.set(favailbat2, line[fqty] * number);
  return unit;
}

Row Workstation::addAccessory(const OpenOrder& order, std::string_view part, Decimal price, int quantity) {
  Row accessory(order.tables().accessories().layout());
  accessory.set(fwkorderno, order.number());
  accessory.set(fserialno, order.tables().comnewserialno());
  accessory.set(fitemno, nextItemNumber(order));
  accessory.set(fpartno, part);
  accessory.set(fdescript, part);
  accessory.set(fqty, quantity);
  accessory.set(fprice, price);
  accessory.set(famount, price * quantity);
  return order.tables().accessories().append(accessory);
}

void Workstation::save(const OpenOrder& order) {
  for (Table* const table : order.tables().openTables()) {
    // The first table that fails ends the loop with its first error; tables before it are
    // committed by then, and later ones are not tried.
    if (const CommitResult stored = table->commit(); !stored) throw stored.failures.front().error;
  }
}

OpenOrder& Workstation::openOrder(OrderKind kind, std::string_view number) {
  return orders_.emplace_back(tables(kind), required(tables(kind).header(number), number));
}

}  // namespace rvde
