// Writes the seeds of every harness into a folder, one subfolder each, from the project's own texts and
// writers: the tags of the schema, the sample's cost scripts, tables that the table layer writes, and the
// texts that the number, date and size writers make.
//
//     make_seeds OUTPUT_FOLDER SOURCE_FOLDER

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "dealers/item_file.h"
#include "edt/edt_text.h"
#include "fuzzed_table.h"
#include "geometry/size_notation.h"
#include "platform/archives/zip_archive.h"
#include "platform/base/date.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/sheets/sheet.h"
#include "platform/tables/table.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"

namespace rvde::fuzz {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, not as an error. Binary mode keeps line
// ends and zero bytes as they are on disk.
std::string contentsOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Building one erases the folder and all in it, so an earlier run's seeds cannot linger among the
// new ones. A folder therefore takes a single SeedFolder, which numbers its files from seed-1; a
// second one on the same path would wipe the first one's seeds.
class SeedFolder {
 public:
  explicit SeedFolder(fs::path folder) : folder_(std::move(folder)) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  // The length is passed on its own because the bytes may hold zeros.
  void add(std::string_view bytes) {
    std::ofstream stream(folder_ / ("seed-" + std::to_string(++count_)), std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  fs::path folder_;
  int count_ = 0;
};

// Always four bytes, low byte first: 569 is 0x239 and becomes 39 02 00 00. The shift binds tighter
// than the mask, so each turn takes one byte of the number.
std::string word(std::uint32_t number) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(number >> (8 * i) & 0xFF);
  return bytes;
}

// Stored expressions and scripts

/// The keys and filters of every tag that the schema declares.
std::vector<std::string> schemaTagTexts(const fs::path& source) {
  // Group 1 is the key and group 2 the filter, so a declaration such as Tag recent{"RECENT",
  // "DTOS(fday)", "fshown"} gives DTOS(fday) and fshown. The match needs this exact spacing; a tag
  // declared in another shape adds no seed and raises no error.
  static const std::regex tag(R"re(Tag \w+\{"[^"]*", "([^"]*)"(?:, "([^"]*)")?)re");
  std::vector<std::string> texts;
  // Subfolders are not entered, and a missing folder throws, which ends the program. The order of
  // the entries is unspecified, so the same text may get another seed number on another machine.
  for (const fs::directory_entry& entry : fs::directory_iterator(source / "src" / "schema")) {
    // The match iterators point into this string, so it must be a named value that outlives the
    // loop below.
    const std::string header = contentsOf(entry.path());
    for (auto match = std::sregex_iterator(header.begin(), header.end(), tag);
         match != std::sregex_iterator(); ++match) {
      for (size_t group = 1; group < match->size(); ++group) {
        // Group 2 is empty for a tag without a filter, and an empty text is no seed.
        if ((*match)[group].length() > 0) texts.push_back((*match)[group]);
      }
    }
  }
  return texts;
}

/// The cost scripts of the sample, whose cells write a line end as \r.
std::vector<std::string> sampleScripts(const fs::path& source) {
  std::vector<std::string> scripts;
  // If the sample is missing, the one empty line has too few cells and the result is an empty
  // list.
  for (const std::string& line : split(contentsOf(source / "sample" / "rvcstscrpt.txt"), '\n')) {
    const std::vector<std::string> cells = split(line, '|');
    if (cells.size() < 3 || line.starts_with('#')) continue;
    // Trimming comes first, while a line end is still a backslash and an r, so it cannot take a
    // line end off the edge of a script. Only the third cell is used, so a bar inside a script
    // would cut it short.
    scripts.push_back(replaceAll(trim(cells[2]), "\\r", "\r"));
  }
  return scripts;
}

// Each seed puts one byte ahead of its text: 0 before a tag's key or filter, 3 before a script.
// The schema and the sample supply real texts, and the lists below add functions and operators in
// dense mixtures.
void expressionSeeds(const fs::path& folder, const fs::path& source) {
  SeedFolder seeds(folder);
  // A char added to a std::string goes in front of it, even when it is zero.
  for (const std::string& text : schemaTagTexts(source)) seeds.add('\0' + text);
  for (const std::string& script : sampleScripts(source)) seeds.add('\3' + script);
  for (const char* text : {
           "IIF(lyes .AND. nsize > 30, nsize * 2, 0) + kxwot.fqty",
           "DTOC(dday) + TTOC(tstamp, 1) + DTOS(dblank)",
           "'M' $ ccode .OR. AT('MR', ccode) > 0 .OR. INLIST(ccode, 'A', 'B')",
           "PADL(ccode, 12, '*') + PADR(STR(nsize, 8, 2), 9) + SUBSTR(clong, 3, 4)",
           "VAL('12.5 in') + ROUND(nminus, 2) - MOD(nlarge, 7) ^ 2",
           "MIN(nsize, 3, nlarge) = MAX(-1, nminus) .OR. BETWEEN(dday, dblank, dday)",
           "NVL(lnull, 0) + LEN(ALLTRIM(cblank)) + YEAR(dday) + DAY(tstamp)",
           "EMPTY(cblank) .AND. ISNULL(lnull) .AND. !DELETED() .AND. RECNO() > 0",
       }) {
    // The conversion to std::string matters: '\0' added to a bare char pointer would be pointer
    // arithmetic by 0 and lose the leading byte.
    seeds.add('\0' + std::string(text));
  }
  seeds.add("\1358.00 *2.75 + 100");
  seeds.add("\2(36 + 2) ^ 2 / 4 - -1.5");
  seeds.add(
      "\3* a remark\rresult = 0\rDO CASE\rCASE fline = 'qarn3'\r  result = nsize && a note\r"
      "OTHERWISE\r  result = fmissing\rENDCASE\rRETURN result");
}

// Number, date and size texts

void numberSeeds(const fs::path& folder) {
  SeedFolder seeds(folder);
  std::vector<std::string> texts;
  // Zero, a half, a negative sixteenth and a number with thousands and three decimals. At width 10
  // with two decimals the last one just fits: 1234567.89 has ten characters.
  for (const Decimal number : {Decimal(0), Decimal(35.5), Decimal(-0.0625), Decimal(1234567.891)}) {
    texts.push_back(number.text());
    texts.push_back(str(number, 10, 2));
    texts.push_back(groupedNumber(number));
    texts.push_back(comtofraction(number));
    for (const SizeNotation notation :
         {SizeNotation::Fractions, SizeNotation::DecimalInches, SizeNotation::Sixteenths}) {
      texts.push_back(shownSize(number, notation));
    }
  }
  // A day above 12 cannot be mistaken for a month.
  const Date day(2026, 12, 26);
  texts.push_back(day.text());
  texts.push_back(day.digits());
  texts.push_back(DateTime(day, 13, 2, 59).text());
  // The last text is for the encodings: 0x81 and 0x9D have no character in Windows-1252, while
  // 0xE9, 0x80 and 0xFF do.
  for (const char* text : {"1-2-26", "35 9/32", "35.08", "35.1", "3050", "Caf\xE9 \x80\x81\x9D\xFF"}) {
    texts.push_back(text);
  }
  std::uint32_t sixteenths = 0;
  // The harness reads a word before the text and takes it as a size in sixteenths, so each seed
  // also brings a size of its own: 569 sixteenths are 35.5625 inches, the next seed has 1138. The
  // harness wraps the size at 16000.
  for (const std::string& text : texts) seeds.add(word(sixteenths += 569) + text);
}

// Table files

void fill(Table& table, int rows) {
  // All values follow from the row's index, so every run writes the same rows. Index 4 gets the
  // code C4 with one 0xE9 after it, the price 18.5, shown, May 5, hour 4 and a note of 116
  // characters, and is then deleted. Fields other than fcode are optional, so a layout must hold
  // at least that one.
  for (int i = 0; i < rows; ++i) {
    Row row = table.append();
    // The remainders by 7 and by 3 repeat together every 21 rows: index 21 has the code of index 0
    // again. Only a table of more than 21 rows gives the CODES tag duplicate keys.
    row.set(fcode, "C" + std::to_string(i % 7) + std::string(static_cast<size_t>(i % 3), '\xE9'));
    if (row.has(fprice)) row.set(fprice, Decimal(i * 37) / 8);
    if (row.has(fshown)) row.set(fshown, i % 2 == 0);
    // The day stays within 1 to 28, which every month has.
    if (row.has(fday)) row.set(fday, Date(2026, 1 + i % 12, 1 + i % 28));
    if (row.has(fstamp)) row.set(fstamp, DateTime(Date(2026, 2, 27), i % 24, 2, 59));
    if (row.has(fnote)) row.set(fnote, std::string(static_cast<size_t>(i * 29), 'n'));
    if (i % 5 == 4) row.remove();
  }
}

// Builds the input that the table file harness takes apart: the companions byte, two sizes, then
// the files. The index has no size of its own because it is whatever remains, so it must come
// last.
std::string packed(const fs::path& table, bool withMemos, bool withIndex) {
  const std::string rows = contentsOf(table);
  const std::string memos = withMemos ? contentsOf(fs::path(table).replace_extension(".fpt")) : "";
  const std::string index = withIndex ? contentsOf(fs::path(table).replace_extension(".cdx")) : "";
  // Bit 0 stands for the .fpt and bit 1 for the .cdx; both together make 3.
  const char companions = static_cast<char>((withMemos ? 1 : 0) | (withIndex ? 2 : 0));
  return companions + word(static_cast<std::uint32_t>(rows.size())) +
         word(static_cast<std::uint32_t>(memos.size())) + rows + memos + index;
}

void tableSeeds(const fs::path& folder) {
  SeedFolder seeds(folder);
  // The process number keeps two runs at the same time out of each other's files.
  const fs::path scratch = fs::temp_directory_path() / ("rvde-seeds-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  const Layout every{fcode, fprice, fshown, fday, fstamp, fnote};
  const Layout plain{fcode, fprice};
  // An empty table, one with no deleted row, and one with eight deleted rows and repeated codes.
  for (const int rows : {0, 3, 40}) {
    const fs::path file = scratch / ("every" + std::to_string(rows) + ".dbf");
    {
      // The block ends the table's life before packed reads its files from disk.
      Table table = Table::create(file, every, kTags);
      fill(table, rows);
    }
    seeds.add(packed(file, true, true));
    // The same table again with its memo file left out, then with its index left out, though the
    // .dbf still comes from a table that had both.
    seeds.add(packed(file, false, true));
    seeds.add(packed(file, true, false));
  }
  const fs::path file = scratch / "plain.dbf";
  {
    Table table = Table::create(file, plain);
    fill(table, 5);
  }
  seeds.add(packed(file, false, false));
  fs::remove_all(scratch);
}

// Damaged tables for the repair

/// A table's .dbf with the row at `row` (from 0) given another first byte: a deletion mark that no writer
/// leaves.
std::string withBadMark(std::string rows, int row) {
  // A .dbf header keeps its own length in bytes 8 and 9 and the row length in bytes 10 and 11, low
  // byte first. The casts stop a byte above 127 from turning negative. With a header of 488 bytes
  // and rows of 60, row 3 starts at 668. The text must hold at least 12 bytes.
  const int headerSize = static_cast<unsigned char>(rows[8]) | static_cast<unsigned char>(rows[9]) << 8;
  const int rowSize = static_cast<unsigned char>(rows[10]) | static_cast<unsigned char>(rows[11]) << 8;
  const size_t at = static_cast<size_t>(headerSize + row * rowSize);
  // A row beyond the end leaves the table as it was.
  if (at < rows.size()) rows[at] = 'X';
  return rows;
}

/// The choices byte, then the files as the table harness takes them.
std::string damaged(char choices, std::string_view rows, std::optional<std::string_view> memos,
                    std::optional<std::string_view> index) {
  // An absent file clears its bit, while an empty one keeps it, and the harness then writes a file
  // of no bytes.
  const char companions = static_cast<char>((memos ? 1 : 0) | (index ? 2 : 0));
  // The string around the choices is needed because two chars added together would make an int.
  // The views may point at temporaries of the call, since their bytes are copied here before it
  // ends.
  return std::string(1, choices) + companions + word(static_cast<std::uint32_t>(rows.size())) +
         word(static_cast<std::uint32_t>(memos ? memos->size() : 0)) + std::string(rows) +
         std::string(memos.value_or("")) + std::string(index.value_or(""));
}

void repairSeeds(const fs::path& folder) {
  SeedFolder seeds(folder);
  const fs::path scratch = fs::temp_directory_path() / ("rvde-repair-seeds-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  const fs::path file = scratch / "every.dbf";
  {
    Table table = Table::create(file, Layout{fcode, fprice, fshown, fday, fstamp, fnote}, kTags);
    // Twelve rows, with indexes 0 to 11; the rows marked below are chosen by that count.
    fill(table, 12);
  }
  const std::string rows = contentsOf(file);
  const std::string memos = contentsOf(fs::path(file).replace_extension(".fpt"));
  const std::string index = contentsOf(fs::path(file).replace_extension(".cdx"));
  // The harness reads the bits above the lowest two as the number of rows that may be dropped, so
  // this is 20: mend, with five rows at risk. Copying aside makes it 22 and only looking 21.
  constexpr char kMend = 5 << 2;
  constexpr char kCopyAside = kMend | 2;
  constexpr char kLookOnly = kMend | 1;
  seeds.add(damaged(kMend, rows, memos, index));
  seeds.add(damaged(kCopyAside, rows.substr(0, rows.size() - 7), memos, index));
  seeds.add(damaged(kMend, rows, memos, std::nullopt));
  seeds.add(damaged(kMend, rows, memos.substr(0, memos.size() / 2), index));
  seeds.add(damaged(kMend, rows, std::nullopt, index));
  // Index 11 is the last row, within the five at risk. Index 3 in the next seed has eight rows
  // after it and lies outside them.
  seeds.add(damaged(kMend, withBadMark(rows, 11), memos, index));
  seeds.add(damaged(kLookOnly, withBadMark(rows, 3), memos, index));
  seeds.add(damaged(kMend, rows, memos, index.substr(0, index.size() / 3)));
  // A choices byte of 0 still asks for a mend but allows no row to be dropped, here with the last
  // two rows marked.
  seeds.add(damaged(0, withBadMark(withBadMark(rows, 10), 11), memos, index));
  fs::remove_all(scratch);
}

// Table writing

void writingSeeds(const fs::path& folder) {
  SeedFolder seeds(folder);
  // The fixed start makes the same bytes on every run. The generator carries on from seed to seed,
  // so no seed is simply a longer copy of the one before.
  std::mt19937 random(36);
  for (int seed = 0; seed < 12; ++seed) {
    std::string steps;
    // The lengths run from 40 to 260 bytes in steps of 20; the cast keeps the low byte of each
    // random number.
    for (int i = 0; i < 40 + seed * 20; ++i) steps += static_cast<char>(random());
    seeds.add(steps);
  }
}

// Dealer item files

void itemSeeds(const fs::path& folder) {
  SeedFolder seeds(folder);
  Sheet sheet{.columns = {{.name = "FCATEGORY"},
                          {.name = "FCODE"},
                          {.name = "FDESC"},
                          {.name = "FPRICE", .type = Value::Type::Number, .decimals = 2}}};
  // The cells hold what a comma-delimited writer must take care of: commas and quotes inside a
  // text, a byte above 127, empty texts, a negative number and an empty value.
  sheet.rows = {{"GLASS", "IGU-1", "Insulated unit 24\" x 36, clear", Decimal(84.5)},
                {"TRIM", "", "Caf\xE9 \"brown\" casing", Decimal(-3)},
                {"", "MULL", "", Value()}};
  const std::string rows = sheetBytes(sheet, SheetFormat::CommaDelimited);
  seeds.add('\0' + std::string(kItemFileHeader) + "\r\n" + rows);
  // 0x1A is the end-of-file mark of old DOS text files.
  seeds.add('\0' + rows + "\x1A");
  // Written by hand: a quote inside an unquoted cell, a row of empty cells, and a last row with a
  // quoted comma and a doubled quote but no line end.
  seeds.add('\0' + std::string("GLASS,IGU-2,Unit 30\" wide,12.50\r\n,,,\r\n\"a,b\",\"c\"\"d\",e"));
  std::string items = "\1\3";
  for (const char* text : {"GLASS", "IGU-1", "Insulated unit 24\" x 36, clear", "TRIM", "", "\"\"\""}) {
    // One byte of length goes before each text, so a text may have at most 255 bytes; an empty one
    // is a lone zero byte.
    items += static_cast<char>(std::string_view(text).size());
    items += text;
  }
  seeds.add(items);
}

// EDT and order transfer files

/// An order of a header, a mulled line with two sub-units, a picture window and an accessory, with texts that
/// the file must carry: memos of several lines, a bar, a date and time, and a wide number.
EdtOrderRows edtOrder() {
  EdtOrderRows order{Row(kxwom::table.layout()), {}, {}};
  Row& header = order.header;
  header.set(fwkorderno, "512");
  header.set(fdealerno, "DEMO");
  header.set(fpono, "PO|7");
  header.set(fjobname, "Caf\xE9 on Maple Court");
  header.set(fordtime, DateTime(Date(2026, 3, 10), 13, 2, 59));
  header.set(forddate, Date(1954, 1, 2));
  // The memo holds a real line break as well as the two characters that stand for line breaks in
  // the file.
  header.set(fwomnotes, "Call first\r\nGate code 4411~^");
  header.set(fqarn5dis, Decimal(42.5));
  Row mulled(kxwot::table.layout());
  mulled.set(fwkorderno, "512");
  mulled.set(fserialno, "10001");
  mulled.set(fmodelno, "3421T*MS");
  mulled.set(fnumunits, 2);
  mulled.set(fretail, 7);
  std::vector<Row> units;
  for (const char* serial : {"10002", "10003"}) {
    units.emplace_back(kxwow::table.layout());
    units.back().set(fserialno, serial);
    // The sub-units name the mulled line's serial number here, which ties them to it; there are
    // two, as its fnumunits says.
    units.back().set(fserialno2, "10001");
    units.back().set(fmodelno, "3121");
  }
  order.lines.push_back({mulled, units});
  Row picture(kxwot::table.layout());
  picture.set(fwkorderno, "512");
  picture.set(fserialno, "10004");
  picture.set(fline, "TEVR4");
  picture.set(fhormfsize, Decimal(35.5625));
  order.lines.push_back({picture, {}});
  order.accessories.emplace_back(kxwac::table.layout());
  order.accessories.back().set(fwkorderno, "512");
  return order;
}

void edtSeeds(const fs::path& folder) {
  SeedFolder seeds(folder);
  const EdtOrderRows order = edtOrder();
  const std::string sent = edtOrderText(order, {.subUnits = SubUnits::OfEveryLine,
                                                .stamp = "DEMO-ADMIN-_K3J9Q2XZ7.txt",
                                                .status = "TRANSMITTED 03/10/2026 09:30:00 AM"});
  seeds.add('\0' + sent);
  seeds.add('\0' + edtOrderText(order, {.family = EdtFamily::transferFiles(), .reference = "work order"}));
  // Cut at half its length, wherever in a record that falls.
  seeds.add('\0' + sent.substr(0, sent.size() / 2));
  seeds.add('\0' + replaceAll(sent, "\r\n", "\n"));
  // Twenty digits before the point are more than a 64-bit integer can hold.
  seeds.add('\0' + std::string("KXWOM|FWKORDERNO|C|512|FQARN5DIS|N|99999999999999999999.5|FEDT|L|t|\r\n"));
  std::string header = "\1";
  for (const char* text : {"512", "DEMO", "PO 7", " Maple Court ", "DEMO-ADMIN-_K3J9Q2XZ7"}) {
    header += static_cast<char>(std::string_view(text).size());
    header += text;
  }
  // The explicit length keeps the zero bytes, at which a plain literal would end. The first four
  // bytes are 10000, low byte first.
  seeds.add(header + std::string("\x10\x27\0\0\1", 5));
}

// Whole EDT files as a plant receives them

void receivedSeeds(const fs::path& folder) {
  SeedFolder seeds(folder);
  EdtOrderRows order = edtOrder();
  const EdtWriting sent{
      .subUnits = SubUnits::OfEveryLine, .stamp = "Text File Submission", .status = "DEMO-ADMIN-_K3J9Q2XZ7"};
  const std::string file = edtOrderText(order, sent);
  seeds.add(file);
  // The same order twice in one file.
  seeds.add(file + file);
  seeds.add(edtOrderText(order, {.family = EdtFamily::transferFiles(), .reference = "work order"}));
  seeds.add(file.substr(0, file.size() - 3));
  seeds.add(file.substr(0, file.size() / 2));
  seeds.add("");
  // A PO number with a line break in its escapes, and control bytes sent as they are.
  seeds.add(replaceAll(file, "FPONO|C|PO-7|", "FPONO|C|12^X-Injected: 1~|"));
  seeds.add(replaceAll(file, "FJOBNAME|C|", std::string("FJOBNAME|C|\x01\x1B[2J") + '\0' + "\x7F"));
  // The earlier seeds are made from text already written, so this change reaches only the seed
  // below.
  order.header.set(fwomnotes, std::string(20'000, 'n'));
  seeds.add(edtOrderText(order, sent));
  // A record without fields, an empty line, and a last record with no line end.
  seeds.add("KXWOM|\r\nEDTWOM|FPONO|C|x|\r\n\r\nKXWOT|FSERIALNO|C|1|FNOSUCH|C|2|");
}

// Zip archives

void zipSeeds(const fs::path& folder) {
  SeedFolder seeds(folder);
  const fs::path work = fs::temp_directory_path() / ("rvde-zip-seeds-" + std::to_string(::getpid()));
  fs::create_directories(work);
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // archive writer reads it.
  std::ofstream(work / "512.txt", std::ios::binary) << "KXWOM|FWKORDERNO|C|512|\r\n";
  std::ofstream(work / "prices.csv", std::ios::binary) << "a,b\r\n1,2\r\n";
  {
    ZipWriter writer(work / "orders.zip");
    (void)writer.add(work / "512.txt");
    (void)writer.add(work / "prices.csv");
    (void)writer.close();
  }
  const std::string archive = contentsOf(work / "orders.zip");
  seeds.add(std::string("\0\0") + archive);
  seeds.add(std::string("\0\1") + archive);
  seeds.add(std::string("\1\2\5hello\0"));
  fs::remove_all(work);
}

}  // namespace
}  // namespace rvde::fuzz

// Each call empties and refills its own subfolder and leaves the rest of the output folder alone.
// Only the expressions need the source folder. An exception is not caught here, so a failure such
// as a missing schema folder ends the run before the later subfolders are written.
int main(int argc, char** argv) {
  using namespace rvde::fuzz;
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_seeds OUTPUT_FOLDER SOURCE_FOLDER\n");
    return 2;
  }
  const fs::path output = argv[1];
  expressionSeeds(output / "expressions", argv[2]);
  numberSeeds(output / "number_texts");
  tableSeeds(output / "table_files");
  writingSeeds(output / "table_writing");
  itemSeeds(output / "dealer_items");
  edtSeeds(output / "edt_files");
  receivedSeeds(output / "received_orders");
  repairSeeds(output / "table_repair");
  zipSeeds(output / "zip_archives");
  return 0;
}
