#include "invoicing/import_file.h"

#include <cstdio>
#include <random>
#include <set>

#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/tables/layout.h"
#include "platform/tables/table_error.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

// The accounting package reads these names and this order.
constexpr TextField CustID{"CustID", 12};
constexpr TextField InvNo{"InvNo", 10};
constexpr DateField InvDate{"InvDate"};
constexpr NumberField InvAmt{"InvAmt", 10, 2};
constexpr NumberField InvAmtTx{"InvAmtTx", 10, 2};
constexpr TextField InvDesc{"InvDesc", 20};
constexpr TextField Terms{"Terms", 20};
constexpr DateField InvDue{"InvDue"};
constexpr NumberField DisAmt{"DisAmt", 10, 2};
constexpr DateField DisDate{"DisDate"};
constexpr TextField SalesRep{"SalesRep", 20};
constexpr TextField SalesAcct{"SalesAcct", 21};
constexpr NumberField FrghtAmt{"FrghtAmt", 10, 2};
constexpr TextField TaxId1{"TaxId1", 20};
constexpr NumberField TaxRate1{"TaxRate1", 10, 2};
constexpr NumberField TaxAmt1{"TaxAmt1", 10, 2};
constexpr TextField TaxId2{"TaxId2", 20};
constexpr NumberField TaxRate2{"TaxRate2", 10, 2};
constexpr NumberField TaxAmt2{"TaxAmt2", 10, 2};
constexpr TextField TaxId3{"TaxId3", 20};
constexpr NumberField TaxRate3{"TaxRate3", 10, 2};
constexpr NumberField TaxAmt3{"TaxAmt3", 10, 2};
constexpr LogicalField DidImport{"DidImport"};
constexpr TextField ImportFileField{"ImportFile", 25};
constexpr TextField DidInvoice{"DidInvoice", 1};

Layout importLayout() {
  return Layout{CustID,   InvNo,     InvDate,         InvAmt,    InvAmtTx,  InvDesc,  Terms,
                InvDue,   DisAmt,    DisDate,         SalesRep,  SalesAcct, FrghtAmt, TaxId1,
                TaxRate1, TaxAmt1,   TaxId2,          TaxRate2,  TaxAmt2,   TaxId3,   TaxRate3,
                TaxAmt3,  DidImport, ImportFileField, DidInvoice};
}

constexpr int kMostNames = 9999;

std::string nameOf(const Date& day, int counter) {
  std::string name = day.digits() + "_KTRINV";
  if (counter > 0) name += "_" + std::to_string(counter);
  return name + ".dbf";
}

/// Where a new import file is made whole before it takes its name, out of the accounting package's sight.
std::filesystem::path makingFolder(const std::filesystem::path& folder) {
  return folder / ".making";
}

/// Once empty, the folder goes; one that another station is making a file in stays for it.
void leaveNoMakingFolder(const std::filesystem::path& folder) {
  std::error_code kept;
  std::filesystem::remove(makingFolder(folder), kept);
}

std::string uniqueName(const std::filesystem::path& file) {
  std::random_device random;
  return file.stem().string() + "-" + std::to_string(random()) + file.extension().string();
}

/// Where the folder's disk knows no links: the name is taken by an empty file, which the whole one replaces.
std::error_code reserveWithoutLinks(const std::filesystem::path& made, const std::filesystem::path& file) {
  std::FILE* const reserved = std::fopen(file.c_str(), "wx");
  if (!reserved) return std::make_error_code(std::errc::file_exists);
  std::fclose(reserved);
  std::error_code failed;
  std::filesystem::rename(made, file, failed);
  std::error_code gone;
  if (failed) std::filesystem::remove(file, gone);
  return failed;
}

/// Takes the name for this opener alone, with an empty import file that is whole and on the disk: a station
/// that loses the race goes on to the next counter, and one struck while making it leaves nothing under the
/// name.
bool reserve(const std::filesystem::path& file) {
  const std::filesystem::path made = makingFolder(file.parent_path()) / uniqueName(file);
  // Another station may have taken the folder away once it was done with it.
  std::filesystem::create_directories(made.parent_path());
  Table::inMemory(importLayout()).copyTo(made);
  std::error_code taken;
  std::filesystem::create_hard_link(made, file, taken);
  if (taken && taken != std::errc::file_exists) taken = reserveWithoutLinks(made, file);
  std::error_code gone;
  std::filesystem::remove(made, gone);
  return !taken;
}

bool isImportFile(const std::filesystem::path& file) {
  return file.extension() == ".dbf" && file.filename().string().find("_KTRINV") != std::string::npos;
}

/// The invoices, with their amounts, that the import files of the folder hold already.
std::set<std::pair<std::string, std::string>> recordsIn(const std::filesystem::path& folder) {
  std::set<std::pair<std::string, std::string>> recorded;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!isImportFile(entry.path())) continue;
    try {
      const Table file = Table::open(entry.path());
      for (const Row& row : file.rows()) recorded.emplace(trim(row[InvNo]), row[InvAmt].text(2));
    } catch (const TableError&) {
      // A file that cannot be read holds nothing that the accounts could have taken.
    }
  }
  return recorded;
}

}  // namespace

// F:\KTR\KTR\DATA\ keeps its import files in F:\KTR\Invoices\, while the PDFs of the same batch go to
// F:\Invoices\.
std::filesystem::path invoicesFolder(const Session& session) {
  return session.installation().paths().beforeSecondKtr(session.gdatadir()) / "Invoices";
}

std::optional<ImportFile> ImportFile::create(const Session& session) {
  const std::filesystem::path folder = invoicesFolder(session);
  std::filesystem::create_directories(folder);
  // Mends: a folder where no file can be made would stop the opening form with a fault; it takes no name at
  // all, and the user hears so as when every name is taken.
  std::error_code unmade;
  std::filesystem::create_directories(makingFolder(folder), unmade);
  if (unmade) session.prompts().log(makingFolder(folder).string() + ": " + unmade.message());
  const Date day = session.clock().today();
  for (int counter = 0; !unmade && counter < kMostNames; ++counter) {
    const std::filesystem::path file = folder / nameOf(day, counter);
    if (std::filesystem::exists(file)) continue;
    std::set<std::pair<std::string, std::string>> earlier = recordsIn(folder);
    if (!reserve(file)) continue;
    leaveNoMakingFolder(folder);
    return ImportFile(file, Table::open(file, {.buffered = true}), std::move(earlier));
  }
  if (!unmade) leaveNoMakingFolder(folder);
  session.prompts().show(
      {.text = "Was not able to create the LQ Invoice File. Tried 9,999 times. Please report this error for "
               "resolution."});
  return std::nullopt;
}

bool ImportFile::append(const ImportRecord& record) {
  Row row = table_.append();
  row.set(CustID, record.customerId);
  row.set(InvNo, record.invoiceNumber);
  row.set(InvDate, record.invoiceDate);
  row.set(InvAmt, record.amount);
  row.set(InvAmtTx, record.taxableAmount);
  row.set(InvDesc, record.description);
  row.set(DisAmt, Decimal());
  row.set(SalesAcct, record.salesAccount);
  row.set(FrghtAmt, record.freight);
  row.set(TaxId1, record.taxId1);
  row.set(TaxRate1, round(record.taxRate1, 2));
  row.set(TaxAmt1, record.taxAmount1);
  row.set(TaxId2, record.taxId2);
  row.set(TaxRate2, round(record.taxRate2, 2));
  row.set(TaxAmt2, record.taxAmount2);
  row.set(TaxId3, record.taxId3);
  row.set(TaxRate3, round(record.taxRate3, 2));
  row.set(TaxAmt3, record.taxAmount3);
  // Mends: an append that told success while its record never reached the disk would let the invoice stand
  // printed without reaching the accounts; a failed commit is told, and takes its record back so that the
  // next commit does not write it beside the invoice's next attempt.
  if (!table_.commit()) {
    table_.revert(row);
    return false;
  }
  last_ = row;
  return true;
}

bool ImportFile::recordedEarlier(const ImportRecord& record) const {
  return earlier_.contains({trim(record.invoiceNumber), record.amount.text(2)});
}

bool ImportFile::withdrawLast() {
  if (!last_) return true;
  last_->remove();
  last_.reset();
  return static_cast<bool>(table_.commit());
}

void ImportFile::close() {
  const bool empty = records() == 0;
  table_ = Table::inMemory(Layout{DidInvoice});
  if (empty) Table::erase(file_);
}

}  // namespace rvde
