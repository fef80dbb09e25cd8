/*
 * Checks how settings, plant switches and the data directory are read, and the helpers that
 * compare versions and make file names. Most tests change rows of a sample installation, then call
 * the reading function again, because the session keeps what it read last. Tables opened from kes
 * are let go before each such call. Corrected values are checked both in the session and in the
 * stored row.
 */
#include "session/settings.h"

#include <gtest/gtest.h>

#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/settings_tables.h"
#include "session/counters.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/plant_switches.h"
#include "session/program_version.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(Settings, AccountListsMatchInThreeWaysAndEmptyOnesNever) {
  constexpr AccountList kList{"gtestdealers", "PRESET"};
  Settings settings;
  // With no setting stored, the preset list applies.
  EXPECT_TRUE(settings.lists(kList, "PRESET"));
  settings.set("gTestDealers", "ASH, QMT WIND NW,");
  EXPECT_TRUE(settings.lists(kList, "qmt wind nw  "));
  // lists compares whole entries, trimmed and without regard to case, so QMT WIND is not QMT WIND
  // NW. occursInList looks for the text anywhere in the list, and occursInListAsWritten does so
  // with case respected.
  EXPECT_FALSE(settings.lists(kList, "QMT WIND"));
  EXPECT_TRUE(settings.occursInList(kList, "QMT WIND"));
  EXPECT_TRUE(settings.occursInList(kList, "qmt wind"));
  EXPECT_TRUE(settings.occursInListAsWritten(kList, " QMT WIND "));
  EXPECT_FALSE(settings.occursInListAsWritten(kList, "qmt wind"));
  // Here the entry is the shorter one: ASH begins ASHMEADOW.
  EXPECT_TRUE(settings.listsBeginningOf(kList, "ASHMEADOW"));
  // The first list has blank entries, which an empty account must not match. The second is stored
  // as empty, and that replaces the preset instead of bringing it back.
  for (const std::string_view list : {"ASH, ,", ""}) {
    settings.set(kList.key, list);
    for (const std::string_view account : {"", "PRESET"}) {
      EXPECT_FALSE(settings.lists(kList, account) || settings.occursInList(kList, account) ||
                   settings.occursInListAsWritten(kList, account) ||
                   settings.listsBeginningOf(kList, account));
    }
  }
}

TEST(SystemSettings, WhatIsOutOfRangeIsCorrectedAndStored) {
  struct Case {
    int user;
    const char *wait, *pacing, *method;
    int gallowedt;
    Decimal gvl_space;
    int grv_space;
    const char* gcompmeth;
  };
  // An fuser of 0 or 3 becomes 2. Waits of 0, 0.5, 4 or blank become 1, while 2 is kept. Pacing is
  // stored in thousands: 75 gives 75000, and 49, 101 or blank fall back to 50, giving 50000. The
  // method is put in small letters, and fax or blank becomes text.
  const Case cases[] = {{1, "2", "75", "EMAIL", 1, 2, 75000, "email"},
                        {0, "0", "49", "fax", 2, 1, 50000, "text"},
                        {3, "4", "101", "mail", 2, 1, 50000, "mail"},
                        {2, "", "", "", 2, 1, 50000, "text"},
                        {2, "0.5", "50", "text", 2, 1, 50000, "text"}};
  Workstation desk;
  for (const Case& c : cases) {
    {
      // Lives only for this block, because holding the table keeps others out of kes, which
      // readSystemSettings has to read and write next.
      const Table table = openKes(desk.session);
      Row stored = kesRow(table);
      stored.set(kes::fuser, c.user);
      stored.set(kes::fvl_space, c.wait);
      stored.set(kes::frv_space, c.pacing);
      stored.set(kes::fcompmeth, c.method);
    }
    readSystemSettings(desk.session);
    const Database& database = desk.session.database();
    EXPECT_EQ(std::tie(database.gallowedt, database.gvl_space, database.grv_space, database.gcompmeth),
              std::tie(c.gallowedt, c.gvl_space, c.grv_space, c.gcompmeth));
    // The corrected value goes back to kes in its stored unit, so 50000 is written as 50.
    EXPECT_EQ(kesRow(openKes(desk.session))[kes::frv_space], std::to_string(c.grv_space / 1000));
  }
}

TEST(SystemSettings, OnlyAPlantHasACityFoldersAndSwitches) {
  Workstation desk;
  Table& switches = desk.session.table(configpro::table);
  // The sample's own switches are cleared, so only the rows added below can decide the results.
  for (Row& row : switches.rows()) row.remove();
  for (const auto& [keyword, value] : {std::pair{"gPrintNonTested", "10"},
                                       {"gUseSqlKTR", "0"},
                                       {"gDoCostingInOrderEntry", "\r\n1"},
                                       {"gDeferredScreenLeadTime", "5\r\n"},
                                       {"gEdtRestrictedList2", " x1\r\n"}}) {
    Row row = switches.append();
    row.set(configpro::keyword, keyword);
    // Both columns get the same value, so the expectations do not depend on which one is read.
    row.set(configpro::setting, value);
    row.set(configpro::setting2, value);
  }
  readSystemSettings(desk.session);
  EXPECT_TRUE(desk.session.database().isDealer());
  // The switch row already says 10, yet it stays off because a dealer's read leaves the plant
  // switches alone.
  EXPECT_FALSE(desk.session.plantSwitches().gprintnontested);
  EXPECT_EQ(desk.session.caption("System Login"), "System Login");

  {
    const Table table = openKes(desk.session);
    kesRow(table).set(kes::fdatadir, " plant two");
    kesRow(table).set(kes::fplantcode, "crv");
  }
  // With a data directory and plant code in kes, the same read now treats the installation as a
  // plant: it adds the city to captions, makes the folders and reads the switches. Line breaks
  // around numbers and text are dropped, so 5 and x1 come out clean.
  readSystemSettings(desk.session);
  EXPECT_EQ(desk.session.caption("System Login"), "CORVANE System Login");
  EXPECT_TRUE(is_directory(desk.files().folder() / "PO" / "Glass"));
  const PlantSwitches& read = desk.session.plantSwitches();
  EXPECT_TRUE(read.gprintnontested);
  EXPECT_FALSE(read.gusesqlktr);
  EXPECT_FALSE(read.gdocostinginorderentry);  // a switch is on only where its value begins with the 1
  EXPECT_EQ(read.gdeferredscreenleadtime, 5);
  EXPECT_EQ(read.gedtrestrictedlist, "x1");
}

TEST(DataDirectory, AReferenceStaysAsItWasReadUntilItIsClosed) {
  Workstation desk;
  const auto noteOf = [](const Table& dealers) {
    return dealers.find(kxdlr::FDEALERNO, "DEMO").value()[kxdlr::fmsg3];
  };
  const std::string before = noteOf(desk.session.reference(kxdlr::table));
  desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO")->set(kxdlr::fmsg3, "MOVED");
  // The name may be in capitals, with extension and trailing blank, and still gives the same
  // reference, which does not show the change just made.
  EXPECT_EQ(noteOf(desk.session.reference("KXDLR.DBF ")), before);

  desk.session.data().closeAll();
  // An exclusive opening works only if no one else has the file open, so this shows that closeAll
  // released it. The table is closed again at the end of the statement, before the next line reads
  // it.
  EXPECT_NO_THROW(desk.session.open(kxdlr::table, {.exclusive = true}));
  EXPECT_EQ(noteOf(desk.session.reference(kxdlr::table)), "MOVED");
  EXPECT_THROW(desk.session.reference("../configktr/userkes"), TableError);
}

TEST(ProgramVersions, CompareByTheValueOfEachPart) {
  EXPECT_TRUE(compareprogramversions("1.5.150", ">", "1.5.149"));
  // As text, 1.10.0 would sort before 1.9.99; compared part by part, 10 is above 9.
  EXPECT_TRUE(compareprogramversions("1.10.0", ">=", "1.9.99"));
  EXPECT_TRUE(compareprogramversions(" Order Entry", "<", "1.0.1"));
  EXPECT_TRUE(compareprogramversions("ORDER ENTRY 2", ">=", "1.0.0"));
  EXPECT_FALSE(compareprogramversions("ORDER", ">=", "1.0.0"));
  EXPECT_TRUE(compareprogramversions("1.5.150    ", "<=", "1.5.150"));
  EXPECT_FALSE(compareprogramversions("", ">", "0.0.0"));
  EXPECT_TRUE(compareprogramversions(gprogramversion, ">=", gpricetablestartversion));
}

TEST(FileUtilities, MakeNamesThatAreSafeAndNew) {
  // Outer blanks are trimmed, the comma and full stops dropped, inner blanks made underscores, and
  // & and / made hyphens.
  EXPECT_EQ(comvalidatename(" Smith, J. & Co/2 "), "Smith_J_-_Co-2");
  // Four hyphens: blank, &, blank and slash. The two full stops vanish, so no step to a parent
  // folder is left in the name.
  EXPECT_EQ(comvalidatename("A & ../B", BlanksBecome::Hyphens), "A----B");
  // A PO number sent with a line break in it.
  EXPECT_EQ(comvalidatename("12\nX-Injected: 1", BlanksBecome::Hyphens), "12-X-Injected--1");
  EXPECT_EQ(comvalidatename("A\tB\r\x7F"), "A-B--");

  Workstation desk;
  const std::filesystem::path name = kes1h(desk.session, TemporaryFile::Table);
  EXPECT_EQ(name.parent_path(), desk.files().folder() / "TEMP");
  EXPECT_EQ(name.filename().native().size(), std::string_view("tmp12345.dbf").size());
  EXPECT_NE(name, kes1h(desk.session, TemporaryFile::Table));
  // kes1h gives only a name and makes no file, so there is nothing to delete.
  EXPECT_FALSE(deletefile(name));
}

TEST(FileUtilities, ThePartsBackupNeedsItsFolderAndSkipsDeletedRows) {
  Workstation desk;
  const Table& parts = desk.session.table(kxitm::table);
  const Table& bills = desk.session.table(kxbom::table);
  parts.rows().first()->remove();
  // The backup does not make its folder; without it the result is false.
  EXPECT_FALSE(combackupkxitmkxwtxn(desk.session, parts, bills));

  const std::filesystem::path folder = desk.session.gdatadir() / "Backup";
  create_directory(folder);
  EXPECT_TRUE(combackupkxitmkxwtxn(desk.session, parts, bills, &desk.session.table(kxwtxn::table)));
  // rowCount includes rows marked as deleted, which the copy leaves out, hence one less. The file
  // name ends in the clock's date and time, after a table name filled to six places with an
  // underscore.
  EXPECT_EQ(Table::open(folder / "KXITM_20260310093000").rowCount(), parts.rowCount() - 1);
  EXPECT_TRUE(Table::exists(folder / "KXWTXN20260310093000"));
}

}  // namespace
}  // namespace rvde
