/*
 * Runs updatetables and updateholdedt over databases made old, incomplete or locked on purpose,
 * and checks the tables, the messages and the recorded version afterwards. The fixture shapes
 * single tables or a whole early database in the data folder, writes a program file with a version
 * and starts the upgrade. The version recorded in ztde.txt decides whether most steps run, so a
 * test that wants them to run again needs a higher version or must erase that file. A table opened
 * elsewhere stands for another workstation and stays in use as long as its variable lives.
 */
#include "store/schema_upgrade.h"

#include <gmock/gmock.h>

#include <map>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/accounts.h"
#include "schema/all_tables.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "schema/kxwin.h"
#include "schema/order_extras.h"
#include "schema/order_layouts.h"
#include "schema/prtorder.h"
#include "schema/settings_tables.h"
#include "schema/sibling_tables.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "store/hold_tables.h"
#include "support/failing_writes.h"
#include "support/program_files.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Puts type letter, width and decimals into one text for comparison, so a text field of width 3
// gives C3.0. A nullable field gets null added.
std::string shapeOf(const Field& field) {
  return static_cast<char>(field.type) + std::to_string(field.width) + "." + std::to_string(field.decimals) +
         (field.nullable ? " null" : "");
}

/// The first layouts, cut down to what the upgrade reads or retypes.
const std::vector<Field> kOldHeader{
    fwkorderno, fdlorderno, fdealerno.resized(10), fcompany, fjobname, fjobaddr1, fpono, fwomnotes};
// ffoam, frfin and the other logical fields here have a different type in the current layout or
// are kept to be read. The upgrade must carry their values over as T and F.
const std::vector<Field> kOldLine{fwkorderno,
                                  fmodelno,
                                  LogicalField("ffoam"),
                                  LogicalField("frfin"),
                                  LogicalField("fsflange"),
                                  LogicalField("fvstop"),
                                  fcomment.resized(60),
                                  flocation.resized(15),
                                  fbreather,
                                  LogicalField("fmfstiff")};
// The four date fields become date-times, with midnight as the time of day.
const std::vector<Field> kOldAccessory{
    fwkorderno,           fcomment.resized(60),   fpartno.resized(15),    fdescript.resized(60),
    DateField("fbccomp"), DateField("fbctoship"), DateField("fbcatship"), DateField("fbcshipped")};
const std::vector<Field> kOldDealer{kxdlr::fdealerno.resized(10), kxdlr::fcompany, LogicalField("fshplab")};

class SchemaUpgrade : public testing::Test {
 protected:
  // Tables that the session still has open would keep the upgrade and the tests from opening them
  // exclusively.
  SchemaUpgrade() { desk.session.data().closeAll(); }

  /// With the program file of `version` installed.
  void upgrade(std::string_view version = gprogramversion) {
    // The upgrade reads its version from this file, so it has to be written before the call. With
    // the default argument the tests expect 1.5.200 to be recorded.
    writeProgramFile(programFolder / "rvde", version);
    updatetables(desk.session, UpgradeScope::AllTables, data);
  }

  Table open(std::string_view name) const { return Table::open(data / name); }
  Table create(std::string_view name, const std::vector<Field>& fields,
               const std::vector<Tag>& tags = {}) const {
    return Table::create(data / name, fields, tags);
  }

  /// Makes the table anew, empty and without these fields.
  void leaveOut(const TableDefinition& definition, std::initializer_list<FieldName> names) const {
    std::vector<Field> fields(definition.fields.begin(), definition.fields.end());
    for (const FieldName name : names) std::erase_if(fields, [&](FieldName field) { return field == name; });
    create(definition.name, fields, {definition.tags.begin(), definition.tags.end()});
  }

  /// Order 100 of ACME, a deleted one of ACME, and one of a dealer who is gone.
  void createOldHeaders(std::string_view name) const {
    // The tag FMCOMPANY starts out keyed on fcompany. The upgrade has to build it again on the new
    // field fmcompany, as the search by company name later shows.
    Table headers = create(name, kOldHeader, {kxwom::FDEALERNO, {"FMCOMPANY", "fcompany"}});
    for (const char* dealer : {"ACME", "ACME", "GONE"}) {
      Row header = headers.append();
      header.set(fwkorderno, "100");
      header.set(fdealerno, dealer);
      header.set(fwomnotes, "  Lot 7, the same windows as in the model home");
    }
    // A deleted row keeps its place, so the row of the dealer GONE is still number 3.
    headers.row(2).remove();
  }

  void createOldDealers() const {
    // The company name stored here is what the upgrade copies into fmcompany of ACME's orders.
    // GONE has no dealer row, so its order finds no name.
    Row dealer(kOldDealer);
    dealer.set(kxdlr::fdealerno, "ACME");
    dealer.set(kxdlr::fcompany, "Acme Glazing");
    create("kxdlr", kOldDealer, {kxdlr::FDEALERNO}).append(dealer);
  }

  void createOldDatabase() const {
    createOldDealers();
    makeFolder(data / "Edt" / "Hold");
    for (const char* name : {"kxwom", "kxqtm", "edtwom", "Edt/Hold/hrwom"}) createOldHeaders(name);
    for (const char* name : {"kxwot", "kxqtt", "edtwot", "kxwow", "kxqtw", "edtwow"}) create(name, kOldLine);
    for (const char* name : {"kxwac", "kxqac", "edtwac"}) create(name, kOldAccessory);
  }

  /// The names of the columns after the first `old`.
  std::string addedTo(std::string_view name, const std::vector<Field>& old) const {
    // Skips as many columns as old has, by count and not by name. That holds only while the
    // upgrade leaves the first columns in place and appends after them. An empty old gives the
    // whole layout.
    const Layout layout = open(name).layout();
    std::vector<std::string> names;
    for (const Field& field : layout.fields().subspan(old.size())) names.push_back(field.name());
    return join(names, " ");
  }

  std::string tagsOf(std::string_view name) const {
    const Table table = open(name);
    std::vector<std::string> names;
    for (const Tag& tag : table.tags()) names.push_back(lower(tag.name));
    return join(names, " ");
  }

  // Keeps the raw bytes of the .dbf files, so even a rewrite that leaves every value equal in
  // meaning would show up as a difference.
  std::map<fs::path, std::string> tableFiles() const {
    std::map<fs::path, std::string> files;
    for (const fs::path& file : filesIn(data, "*.dbf")) files[file] = readFile(file);
    return files;
  }

  // The word none tells a missing version file from an empty one.
  std::string recorded() const { return fileExists(versionFile) ? readFile(versionFile) : "none"; }

  Workstation desk;
  const fs::path data = desk.files().dataDirectory();
  const fs::path versionFile = data / "ztde.txt";
  const fs::path programFolder = desk.session.installation().gkesdir;
};

TEST_F(SchemaUpgrade, GivesAnOldDatabaseTheCurrentTypesAndKeepsItsOrders) {
  createOldDatabase();
  {
    // These tables live in a block of their own, because the upgrade needs them closed.
    Table lines = open("kxqtt");
    Row line = lines.append();
    line.set(fcomment, "Rush");
    line.setValue(fvstop, true);
    line.setValue(frfin, false);
    Table accessories = open("kxwac");
    accessories.append().setValue(fbccomp, Date(2020, 5, 4));
  }
  upgrade();

  EXPECT_THAT(desk.prompts.titles(), IsEmpty());
  for (const char* name : {"kxdlr", "kxwom", "kxqtm", "edtwom", "kxwot", "kxqtt", "edtwot", "kxwow", "kxqtw",
                           "edtwow", "kxwac", "kxqac", "edtwac"}) {
    const Layout current = definitionOf(name)->layout();
    const Layout upgraded = open(name).layout();
    for (const Field& field : upgraded.fields()) {
      // Columns that the current layout no longer has are left as they were and are not compared.
      if (!current.has(field)) continue;
      EXPECT_EQ(shapeOf(field), shapeOf(current.field(field))) << name << "." << field.name();
    }
  }
  const Row line = open("kxqtt").row(1);
  // The logical true and false have become the texts T and F.
  EXPECT_EQ(line[fcomment] + line[fvstop] + line[frfin], "RushTF");
  EXPECT_EQ(open("kxwac").row(1)[fbccomp], DateTime(Date(2020, 5, 4), 0, 0));
  EXPECT_EQ(open("kxwom").rowsWith(kxwom::FDEALERNO, "ACME").count(), 1);
  EXPECT_EQ(recorded(), "1.5.200\r\n");
  EXPECT_EQ(Table::open(desk.session.installation().guserkes).row(1)[userkes::fcurver], "1.5.200");

  const auto upgraded = tableFiles();
  // 1.5.201 is above the recorded 1.5.200, so the steps run again instead of being stopped by the
  // version. On a current database they must not change a byte of any table.
  upgrade("1.5.201");
  EXPECT_TRUE(tableFiles() == upgraded);
}

TEST_F(SchemaUpgrade, RecordsTheWholeVersionForTheWorkstation) {
  const fs::path configuration = desk.session.installation().guserkes;
  // 9.9.90 begins with 9.9.9. A comparison satisfied by the beginning would see no difference and
  // leave the longer version in place.
  Table::open(configuration).row(1).set(userkes::fcurver, "9.9.90");
  upgrade("9.9.9");
  EXPECT_EQ(Table::open(configuration).row(1)[userkes::fcurver], "9.9.9");
}

TEST_F(SchemaUpgrade, ASearchTagOnTheFieldAsStoredIsBuiltAgainOnTheLowerCasedField) {
  createOldDatabase();
  Table::open(data / "kxqtm", {.exclusive = true}).addTag({"FJOBNAME", "fjobname"});
  upgrade();

  const Table quotes = open("kxqtm");
  const auto isJobName = [](const Tag& tag) { return sameTextAnyCase(tag.name, "FJOBNAME"); };
  const auto jobName = std::ranges::find_if(quotes.tags(), isJobName);
  ASSERT_NE(jobName, quotes.tags().end());
  // Blanks and letter case are ignored because the key may be written back in another spelling.
  EXPECT_TRUE(sameTextAnyCase(withoutChars(jobName->key, " "), "LOWER(fjobname)"));
}

TEST_F(SchemaUpgrade, EachTableOfAFamilyGetsItsOwnFieldsInItsOwnOrder) {
  createOldDatabase();
  upgrade();

  // The pieces below are joined into lists of column names, so each one that has another after it
  // ends with a blank or gets one added.
  const std::string charge = "fdelchg fdelchgamt fdelchgtax fdeltaxamt fdelchginv ";
  const std::string link = "fdsorderno fdspri fordercat fscshipnam ";
  const std::string plants = "fpriplant fmfgplant finvplant ";
  const std::string pricing =
      "fdefscramt fdsdcnotax fcustpo foever flastedit fqarn1dis fqarn6dis fqarn68dis fnopresv fmachuser "
      "fqarn5dis fpaintdate flpntdate fusemodsub ffieldinst fservorder fslidelock fshptyp fshpqty fshpamt "
      "fshpmile ";
  const std::string contacts = "ftaxcode fglacct ffaxcon femailcon ";
  const std::string transfer = "fplantrans fiporderno fipdata ";
  const std::string delivery =
      "fsccompl fscpaint fsceshp fscdistrib fsccustreq fscaddr fsccity fscstate fsczip fscpocnote";
  const std::string markups =
      "fwomu fwomudesc flinemu fwomu2 fwomudesc2 flinemu2 fwpsubacct fedtdate fedtdisc fversion fsizerestr "
      "fspecscrn fdelscrn";
  const std::string start = charge + "fdelchgmup " + link + plants + pricing;
  const std::string end = "fmcompany fallow " + transfer + delivery + " " + markups;
  // The order table has frepnotes before the contact fields, the quote table after them. The EDT
  // copy begins with the transfer fields and gets neither the plants nor fdelchgmup. Column order
  // is compared too, so swapping two steps of the upgrade fails here.
  EXPECT_EQ(addedTo("kxwom", kOldHeader), start + "frepnotes " + contacts + end);
  EXPECT_EQ(addedTo("kxqtm", kOldHeader), start + contacts + "frepnotes " + end);
  EXPECT_EQ(addedTo("edtwom", kOldHeader), transfer + charge + link + pricing + "frepnotes fmcompany " +
                                               contacts + "fallow " + markups + " " + delivery);
  // Of the hold tables' new columns only the markup group is added by this upgrade.
  EXPECT_EQ(addedTo("Edt/Hold/hrwom", kOldHeader), markups);

  // The two old tags come first and the new ones are appended. The EDT copy gets no new tag at
  // all.
  EXPECT_EQ(tagsOf("kxqtm"), "fdealerno fmcompany flastedit fvalwko fvaldlro fcompany fjobname fpono");
  EXPECT_EQ(tagsOf("edtwom"), "fdealerno fmcompany");
  EXPECT_EQ(tagsOf("Edt/Hold/hrwom"), "fdealerno fmcompany fvalwko fvaldlro");
  EXPECT_EQ(tagsOf("kxdlr"), "fdealerno fcompany");

  const std::string grids = "fgridclr fgridcode fvcb fvcbqty fscrn_po filt fgridhght fjchannel fpresvcost ";
  const std::string hardware =
      "fcatyp flcktyp1 fcaclr fplunglock fnocostrsn fcdnlabel ftmplabel fpoolabel figusub1 figusub2 "
      "fcoastal ";
  const std::string line = plants + grids +
                           "fscreenclr fadalck fblind fblindhnd fqcomment ffrost fkframe fflattrim " +
                           hardware + "fuscrnroll fdiscadj fpricebd fubrace fppackage ";
  // Orders and quotes share the same long run of columns and differ only in where fpackname stands
  // among the last three.
  EXPECT_EQ(addedTo("kxwot", kOldLine), line + "fpackname fgnotch fautocad");
  EXPECT_EQ(addedTo("kxqtt", kOldLine), line + "fgnotch fautocad fpackname");
  EXPECT_EQ(addedTo("edtwot", kOldLine),
            grids + "fadalck fqcomment fscreenclr ffrost fkframe " + hardware +
                "fdiscadj fpricebd fubrace fppackage fgnotch fautocad fpackname");

  const std::string unit =
      "fgridclr fgridcode fubrace fppackage fpackname fscrn_po filt fgridhght fjchannel fpresvcost ";
  const std::string locks = "fcatyp flcktyp1 fcaclr fplunglock fgnotch figusub1 figusub2";
  EXPECT_EQ(addedTo("kxqtw", kOldLine),
            unit + "fscreenclr fadalck fqcomment ffrost fkframe fuscrnroll " + locks);
  EXPECT_EQ(addedTo("edtwow", kOldLine), unit + "fadalck fqcomment fscreenclr ffrost fkframe " + locks);

  const std::string screens =
      "fscreensiz fmeshtype fscreenbar fhorscrn fverscrn fbatchdate fbatchno fbinnostr fwinmod fnocostrsn ";
  const std::string parts = "fdiscadj ftaxable fqcomment fincorder ffromkxitm fupchgamt fnetaddon faccy";
  EXPECT_EQ(addedTo("kxqac", kOldAccessory),
            "fscreenclr fscreentyp fscreenhnd fuscrnroll " + screens + plants + parts);
  EXPECT_EQ(addedTo("edtwac", kOldAccessory), "fscreenclr fscreentyp fscreenhnd " + screens + parts);
}

TEST_F(SchemaUpgrade, GivesTheOtherTablesTheirCurrentLayouts) {
  // Missing means that the table is made without the field, Shaped that it has the field with the
  // type or width given in the case.
  enum Old { Missing, Shaped };
  const struct {
    const TableDefinition& table;
    Old old;
    Field field;
    // Left empty, it means that the field must end with the shape in the current definition. The
    // text form of fshplab is the exception: it stays C3.0, while the numeric form is retyped.
    std::string after = "";
  } cases[] = {
      {kes::table, Missing, kes::fplantcode},
      {kxwin::table, Shaped, kxwin::fcornersiz.resized(5)},
      {kxwin::table, Shaped, LogicalField("frfin_dflt")},
      {kxpnf::table, Missing, kxpnf::fcpd},
      {kxdlr::table, Shaped, TextField("fshplab", 3), "C3.0"},
      {kxdlr::table, Shaped, NumberField("fshplab", 5, 2)},
      {rvaccount::table, Shaped, rvaccount::fusername.resized(10)},
      {rvaccount::table, Missing, rvaccount::fsmtp},
      {rvdeini::table, Shaped, rvdeini::fdealerno.resized(15)},
      {prtorder::table, Missing, prtorder::ftbarsub},
      {prtorder::table, Shaped, prtorder::flocation.resized(20)},
      {kxclm::table, Shaped, fdealerno.resized(10)},
      {kxrptk::table, Shaped, fdealerno.resized(10)},
  };
  for (const auto& [table, old, field, after] : cases) {
    SCOPED_TRACE(std::string(table.name) + "." + field.name());
    std::vector<Field> fields(table.fields.begin(), table.fields.end());
    if (old == Missing) std::erase(fields, field);
    // The field is matched by name alone, since its shape is what differs from the definition.
    if (old == Shaped)
      std::ranges::replace_if(
          fields, [&](FieldName name) { return name == field; }, field);
    create(table.name, fields, {table.tags.begin(), table.tags.end()});
    // The case before has recorded this version, which would stop the steps for the next table.
    eraseFile(versionFile);
    upgrade();

    const Layout upgraded = open(table.name).layout();
    ASSERT_TRUE(upgraded.has(field));
    EXPECT_EQ(shapeOf(upgraded.field(field)), after.empty() ? shapeOf(table.layout().field(field)) : after);
  }
  EXPECT_THAT(desk.prompts.titles(), IsEmpty());
}

TEST_F(SchemaUpgrade, FillsNewFieldsOfTheRowsThatAreNotDeleted) {
  createOldDatabase();
  upgrade();

  const Table quotes = open("kxqtm");
  // The lower-case search finds Acme Glazing because the tag is keyed on the lower-cased name. Row
  // 2 is of the same dealer but deleted, and stays unfilled; row 3 has no dealer to take a name
  // from.
  EXPECT_EQ(quotes.find(kxwom::FMCOMPANY, "acme glazing").value().number(), 1);
  // The leading blanks are dropped and the text is cut to the width of the field, which loses the
  // last word.
  EXPECT_EQ(quotes.row(1)[frepnotes], "Lot 7, the same windows as in the model");
  EXPECT_EQ(quotes.row(1)[fspecscrn], "N");
  EXPECT_EQ(quotes.row(2)[fmcompany] + quotes.row(2)[frepnotes] + quotes.row(2)[fspecscrn], "");
  EXPECT_EQ(quotes.row(3)[fmcompany], "");
  // Two of the three rows are counted through the new tag, as the deleted one is passed over.
  EXPECT_EQ(quotes.rows(kxwom::FLASTEDIT).count(), 2);
  EXPECT_EQ(open("kxwom").row(1)[frepnotes], "");
  EXPECT_EQ(open("edtwom").row(1)[fmcompany] + open("edtwom").row(1)[fspecscrn], "");
  EXPECT_EQ(open("kxdlr").row(1)[kxdlr::fspecscrn], "N");
  EXPECT_THAT(desk.prompts.notices, Contains("Upating Order Master File....").Times(2));
}

TEST_F(SchemaUpgrade, FieldsThatCameTogetherHangOnOneOfThem) {
  // The upgrade looks at one field to decide on its whole group. The order table still has the
  // deciding fields, so fpriplant and fdelscrn do not come back. The accessory table lacks two
  // plant fields, and finvplant is added again.
  leaveOut(kxwom::table, {fpriplant, fdelscrn});
  leaveOut(kxqac::table, {fmfgplant, finvplant});
  // The tag belongs with the field flastedit. That field is there, so the missing tag is not
  // noticed.
  Table::open(data / "kxqtm", {.exclusive = true}).removeTag(kxwom::FLASTEDIT);
  upgrade();

  EXPECT_FALSE(open("kxwom").layout().has(fpriplant));
  EXPECT_FALSE(open("kxwom").layout().has(fdelscrn));
  EXPECT_TRUE(open("kxqac").layout().has(finvplant));
  EXPECT_FALSE(open("kxqtm").hasTag(kxwom::FLASTEDIT));
}

TEST_F(SchemaUpgrade, MigratesRowsOfACurrentDatabaseWhileOthersHaveItOpen) {
  std::vector<Table> elsewhere;
  // Shared opens like these make any exclusive open fail. The run can finish without a message
  // only if the row changes need no exclusive use.
  for (const TableDefinition* table : shippedTables()) {
    if (table != &kes::table) elsewhere.push_back(open(table->name));
  }
  Table units = open("kxqtw");
  // Of these units only row 1 may change: its fvstop goes from T to H and its fplunglock to false.
  // Row 2 is another model, and row 3 is the same model but deleted. The blank row 4 gets a
  // definite value in fplunglock.
  for (const char* model : {"3121", "3821", "3121"}) {
    Row unit = units.append();
    unit.set(fmodelno, model);
    unit.set(fvstop, "T");
    unit.set(fplunglock, true);
  }
  units.row(3).remove();
  units.append();
  Table logins = open("rvaccount");
  // The memo is rewritten in lower case without the blanks around the equals signs, and its
  // 256COLORS line gives way to netaddoninmarkup=f. The second login already has that setting, so
  // its text stays exactly as typed.
  logins.row(1).set(rvaccount::fdefaults, "[EDITDEFAULTS]\r\n256COLORS = T\r\nColor = WH");
  logins.row(2).set(rvaccount::fdefaults, "NetAddOnInMarkup = T");
  upgrade();

  EXPECT_THAT(desk.prompts.titles(), IsEmpty());
  EXPECT_EQ(recorded(), "1.5.200\r\n");
  const Table after = open("kxqtw");
  EXPECT_EQ(after.row(1)[fvstop] + after.row(2)[fvstop] + after.row(3)[fvstop], "HTT");
  EXPECT_FALSE(after.row(1)[fplunglock]);
  EXPECT_TRUE(after.row(2)[fplunglock] && after.row(3)[fplunglock]);
  EXPECT_FALSE(after.row(4).isBlank(fplunglock));
  EXPECT_EQ(open("rvaccount").row(1)[rvaccount::fdefaults],
            "[editdefaults]\r\nnetaddoninmarkup=f\r\ncolor=wh");
  EXPECT_EQ(open("rvaccount").row(2)[rvaccount::fdefaults], "NetAddOnInMarkup = T");
}

TEST_F(SchemaUpgrade, TheRecordedVersionStopsAllButTheSettings) {
  leaveOut(kxwot::table, {fautocad});
  leaveOut(kes::table, {kes::faqu});
  // The parts of a version compare as numbers: 1000 is above 200, so 1.5.200 counts as the older
  // one and the steps stop. As text, 1.5.1000 would come before 1.5.200. The blanks around it must
  // not matter.
  writeFile(versionFile, " 1.5.1000 \r\n");
  upgrade();
  EXPECT_TRUE(open("kes").layout().has(kes::faqu));
  EXPECT_FALSE(open("kxwot").layout().has(fautocad));

  writeProgramFile(programFolder / "rvde", "1.6.0");
  // The folder passed here was never made, yet the tables in the data folder are brought up to
  // date. 1.6.0 is above 1.5.1000.
  updatetables(desk.session, UpgradeScope::AllTables, data / "nowhere");
  EXPECT_TRUE(open("kxwot").layout().has(fautocad));
  EXPECT_EQ(memoLines(recorded()).front(), "1.6.0");
}

TEST_F(SchemaUpgrade, TakesTheVersionFromTheRecordOfTheInstalledProgramFile) {
  leaveOut(kxwot::table, {fautocad});
  writeFile(versionFile, "1.5.100\r\n");
  // Without a program file to read the version is empty, which the recorded one is not below.
  eraseFile(programFolder / "rvde");
  updatetables(desk.session, UpgradeScope::AllTables, data);
  EXPECT_FALSE(open("kxwot").layout().has(fautocad));
  EXPECT_EQ(recorded(), "1.5.100\r\n");

  // With no file called rvde, the one ending in .exe is read, and the blanks around its version
  // are dropped.
  writeProgramFile(programFolder / "rvde.exe", " 1.5.120 ");
  updatetables(desk.session, UpgradeScope::AllTables, data);
  EXPECT_TRUE(open("kxwot").layout().has(fautocad));
  EXPECT_EQ(recorded(), "1.5.120\r\n");

  // Both files now exist. Recording 1.5.130 and not 1.5.120 shows that the one without an
  // extension is preferred.
  writeProgramFile(programFolder / "rvde", "1.5.130");
  updatetables(desk.session, UpgradeScope::AllTables, data);
  EXPECT_EQ(recorded(), "1.5.130\r\n");
  EXPECT_EQ(Table::open(desk.session.installation().guserkes).row(1)[userkes::fcurver], "1.5.130");
}

TEST_F(SchemaUpgrade, OnlyEarlyProgramsTagTheJobAddress) {
  Table::open(data / "kxwom", {.exclusive = true}).removeTag(kxwom::FJOBADDR1);
  upgrade("1.5.80");
  EXPECT_FALSE(open("kxwom").hasTag(kxwom::FJOBADDR1));
  // The recorded 1.5.80 is above 1.5.79 and would stop the second run. The two versions lie on
  // either side of the limit: 1.5.79 still gets the tag, 1.5.80 does not.
  eraseFile(versionFile);
  upgrade("1.5.79");
  EXPECT_TRUE(open("kxwom").hasTag(kxwom::FJOBADDR1));
}

TEST_F(SchemaUpgrade, ATableInUseEndsTheProgramAndTheNextStartFinishes) {
  createOldDatabase();
  {
    // Even a shared open elsewhere denies the upgrade the exclusive use it needs to add columns.
    const Table elsewhere = open("kxqtm");
    EXPECT_THROW(upgrade(), ProgramEnded);
  }
  ASSERT_THAT(desk.prompts.titles(), ElementsAre("Table Modification"));
  const Message& told = desk.prompts.messages[0];
  EXPECT_EQ(told.icon, Icon::Information);
  EXPECT_EQ(told.choices, Choices::Ok);
  EXPECT_THAT(told.text, StartsWith("Critical changes to existing tables are needed to\r"
                                    "run this version. Exclusive use of all existing tables\r"
                                    "is required in order to effect these changes.\r\r"
                                    "The program was unable to open the tables exclusively.\r"
                                    "Please ensure the Order Entry program is not running\r"
                                    "on your system or any others systems if your are using\r"
                                    "the program in a network environment. Then attempt to\r"
                                    "this program version again.\r\r( "));
  EXPECT_THAT(told.text, HasSubstr("kxqtm"));
  EXPECT_THAT(told.text, EndsWith(" )"));
  // Nothing is recorded after a run cut short, and this is what makes the next start try again.
  EXPECT_EQ(recorded(), "none");
  // The order table was finished before the quote table was reached. Its new columns stay, and the
  // second run has to cope with a database that is partly done.
  EXPECT_TRUE(open("kxwom").layout().has(fdelscrn));

  upgrade();
  EXPECT_TRUE(open("kxqtm").layout().has(fdelscrn));
  EXPECT_EQ(recorded(), "1.5.200\r\n");
}

TEST_F(SchemaUpgrade, AFaultAtAnyWriteLosesNoRowAndNoFill) {
  // Everything but the quote table is brought up to date once, so the rounds below have only that
  // table to change.
  createOldDealers();
  upgrade();
  bool struck = true;
  // Each round lets 7 more writes through before the fault, so it strikes at 0, 7, 14 and so on.
  // The loop ends with the first round that finishes without reaching its fault.
  for (int writes = 0; struck; writes += 7) {
    SCOPED_TRACE(writes);
    eraseFile(versionFile);
    createOldHeaders("kxqtm");
    {
      const FailingWrites failing({.file = "kxqtm", .after = writes});
      try {
        upgrade();
      } catch (const ProgramEnded&) {
        // A run that ended early must not have recorded its version, or the repair below would be
        // skipped.
        EXPECT_EQ(recorded(), "none");
      }
      struck = failing.struck();
    }
    upgrade();
    const Table quotes = open("kxqtm");
    // The quote table starts with 8 columns and gains 67, which makes 75. The exact number catches
    // a column that was lost or added twice when the interrupted run was repeated.
    ASSERT_EQ(quotes.layout().fields().size(), kOldHeader.size() + 67);
    ASSERT_EQ(quotes.rows(kxwom::FLASTEDIT).count(), 2);
    ASSERT_EQ(quotes.row(1)[fmcompany] + quotes.row(1)[fspecscrn], "Acme GlazingN");
    ASSERT_THAT(quotes.row(3)[frepnotes], HasSubstr("Lot 7"));
  }
}

TEST_F(SchemaUpgrade, AStepLeftOutIsToldOnceAndTheLaterStepsStillRun) {
  Table::erase(data / "edtwot");
  Table::open(data / "kxdlr", {.exclusive = true}).removeTag(kxdlr::FCOMPANY);
  // The settings table comes later in the run than the two that fail, so its new field shows that
  // the later steps were reached.
  leaveOut(rvdeini::table, {rvdeini::fwomu2});
  {
    const Table elsewhere = open("kxdlr");
    upgrade();
  }
  // The dealer table in use, and the line copy missing from each of its steps.
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Table Update", "Table Update"));
  // The version is recorded, so the step is not tried again: the message promises no later try.
  for (const auto& message : desk.prompts.messages) EXPECT_THAT(message.text, Not(HasSubstr("tried again")));
  EXPECT_TRUE(open("rvdeini").layout().has(rvdeini::fwomu2));
  EXPECT_EQ(recorded(), "1.5.200\r\n");
}

TEST_F(SchemaUpgrade, AMissingTableIsFatalOnlyBetweenAChangeAndADisarmingStep) {
  Table::erase(data / "kxwac");
  // Adding fkframe does not leave the fatal handling armed when the missing kxwac is opened, so
  // the user is only told.
  leaveOut(kxwow::table, {fkframe});
  upgrade("1.5.100");
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Table Update"));

  // Adding fcatyp arms the fatal handling, and no step disarms it before kxwac is opened, so the
  // same missing table now ends the program. The default version is above the recorded 1.5.100,
  // which lets the steps run.
  leaveOut(kxwow::table, {fcatyp});
  EXPECT_THROW(upgrade(), ProgramEnded);
}

TEST_F(SchemaUpgrade, AFieldThatCanOnlyBeRetypedMustBeThere) {
  // The upgrade has a step that retypes fcomment but none that adds it, so it cannot go on without
  // the field.
  leaveOut(kxwot::table, {fcomment});
  EXPECT_THROW(upgrade(), ProgramEnded);
}

TEST_F(SchemaUpgrade, RebuildsTheEdtCopiesThatNobodyUses) {
  for (const char* name : {"edtwom", "edtwot", "edtwow", "edtwac"}) create(name, kOldLine).append();
  writeFile(data / "EDTWOW.BAK", "old");
  // The header and line copies are held elsewhere and must keep their one row each. The other two
  // are made anew and end up empty.
  const Table headersElsewhere = open("edtwom");
  const Table linesElsewhere = open("edtwot");
  // The session's own open table must not prevent the rebuild, unlike one held elsewhere.
  desk.session.table(edtwac::table);
  updatetables(desk.session, UpgradeScope::EdtCopiesOnly);

  EXPECT_THAT(desk.prompts.notices, Contains("DELETE ERROR").Times(1));
  EXPECT_EQ(open("edtwom").rowCount() + open("edtwot").rowCount(), 2);
  EXPECT_EQ(open("edtwow").rowCount() + open("edtwac").rowCount(), 0);
  EXPECT_EQ(addedTo("edtwow", {}), addedTo("kxwow", {}));
  EXPECT_EQ(tagsOf("edtwow"), "");
  EXPECT_FALSE(fileExists(data / "edtwow.bak"));
  EXPECT_EQ(recorded(), "none");
}

TEST_F(SchemaUpgrade, TheHoldTablesAreMadeAnewOnlyWhenTheirHeadersAreMissing) {
  // The first call makes the hold tables with the layouts and tags of the order tables.
  updateholdedt(desk.session);
  EXPECT_EQ(addedTo("EDT/HOLD/hrwot", {}), addedTo("kxwot", {}));
  EXPECT_EQ(tagsOf("EDT/HOLD/hrwom"), tagsOf("kxwom"));

  open("EDT/HOLD/hrwot").append();
  // With the header table still there, a missing accessory table alone is no reason to make the
  // set again.
  Table::erase(data / "EDT/HOLD/hrwac");
  updateholdedt(desk.session);
  EXPECT_FALSE(Table::exists(data / "EDT/HOLD/hrwac"));

  Table::erase(data / "EDT/HOLD/hrwom");
  {
    // With the headers gone the set is due, but the line table in use stops the rebuild and the
    // user is told.
    const Table elsewhere = open("EDT/HOLD/hrwot");
    updateholdedt(desk.session);
    EXPECT_THAT(desk.prompts.titles(), ElementsAre("EDT Hold Tables"));
  }
  // Now that nothing is held, the whole set is replaced: the row added earlier is gone and the
  // accessory table is back.
  updateholdedt(desk.session);
  EXPECT_EQ(open("EDT/HOLD/hrwot").rowCount(), 0);
  EXPECT_TRUE(Table::exists(data / "EDT/HOLD/hrwac"));
}

TEST_F(SchemaUpgrade, MakesNoTableThatItHasNoStepFor) {
  // Acknowledgements, posted orders, invoices and the own price books ship with the database; the upgrade
  // changes only the tables of its steps, and leaves these missing as it finds them.
  constexpr const char* kWithoutSteps[] = {
      "pendconf",   "contemp",        "confirmlog",   "kxwebsync",     "susdupe",
      "diffretail", "kxtrs",          "kxiac",        "invlog",        "invtemp",
      "pendinv",    "rvitxn",         "rvcyclecount", "kxmprashmedow", "kxmprashmedow15140",
      "kxmprigosf", "rvcstscrpt15140"};
  for (const char* name : kWithoutSteps) Table::erase(data / name);
  upgrade();

  EXPECT_THAT(desk.prompts.titles(), IsEmpty());
  for (const char* name : kWithoutSteps) EXPECT_FALSE(Table::exists(data / name)) << name;
  EXPECT_EQ(recorded(), "1.5.200\r\n");
}

TEST_F(SchemaUpgrade, ARunThatGoesOnPastAStepItCouldNotOpenRecordsItsVersion) {
  // The dealer table's tag step reopens its table alone without arming; a workstation that has it open makes
  // that step change nothing, and the run goes on to its closing steps, which record the version.
  Table::open(data / "kxdlr", {.exclusive = true}).removeTag(kxdlr::FCOMPANY);
  {
    const Table elsewhere = open("kxdlr");
    upgrade();
  }
  EXPECT_FALSE(open("kxdlr").hasTag(kxdlr::FCOMPANY));
  EXPECT_EQ(recorded(), "1.5.200\r\n");
}

TEST_F(SchemaUpgrade, ALocalConfigurationInUseIsReportedAndThenEndsTheProgram) {
  // The open of userkes is not tested: its error is reported while not armed, and then the added field
  // fails under the armed failure routine.
  {
    // An exclusive hold makes even an ordinary open by the upgrade fail.
    const Table elsewhere = Table::open(desk.session.installation().guserkes, {.exclusive = true});
    EXPECT_THROW(upgrade(), ProgramEnded);
  }
  // The first message reports the failed open, the second goes with the end of the program. The
  // count is asserted before back, which needs a list that is not empty.
  ASSERT_EQ(desk.prompts.titles().size(), 2U);
  EXPECT_EQ(desk.prompts.titles().back(), "Table Modification");
}

TEST_F(SchemaUpgrade, ASearchTagWhoseKeyBeginsWithTheLowerCasedFieldCountsAsPresent) {
  // A text equals another that it begins with, so a key of the lower-cased field followed by more is the
  // lower-cased field's key, and the tag stays as it is.
  Table::open(data / "kxwom", {.exclusive = true}).addTag({"FMCOMPANY", "LOWER(fmcompany)+fjobname"});
  upgrade();

  const Table orders = open("kxwom");
  const auto isCompany = [](const Tag& tag) { return sameTextAnyCase(tag.name, "FMCOMPANY"); };
  const auto company = std::ranges::find_if(orders.tags(), isCompany);
  ASSERT_NE(company, orders.tags().end());
  EXPECT_TRUE(sameTextAnyCase(withoutChars(company->key, " "), "LOWER(fmcompany)+fjobname"));
}

TEST_F(SchemaUpgrade, AStepWhoseTableIsMissingIsReportedWhileNothingIsArmed) {
  // Nothing of a current database needs a change, so nothing is armed: the failed open of the missing line
  // copy is an ordinary error, which the user is told of, and the run goes on to record its version.
  Table::erase(data / "edtwot");
  upgrade();

  EXPECT_THAT(desk.prompts.titles(), Not(IsEmpty()));
  EXPECT_EQ(recorded(), "1.5.200\r\n");
}

TEST(SchemaUpgradeAtAPlant, NeverHappens) {
  // A plain test without the fixture, because it needs a workstation of the plant kind. No version
  // file may appear, which shows that not even the recording step runs.
  Workstation plant(sample::Kind::Plant);
  updatetables(plant.session, UpgradeScope::AllTables);
  EXPECT_THAT(plant.prompts.notices, IsEmpty());
  EXPECT_FALSE(fileExists(plant.files().dataDirectory() / "ztde.txt"));
}

}  // namespace
}  // namespace rvde
