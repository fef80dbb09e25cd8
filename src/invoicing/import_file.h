#pragma once

// The file in which a plant's accounting package finds the invoices of a batch: a plain dBASE table of one
// record an invoice, named for the day and a counter, in the Invoices folder beside the installation.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/base/date.h"
#include "platform/base/decimal.h"
#include "platform/tables/table.h"

namespace rvde {

class Session;

/// One record, as the accounting package reads it.
struct ImportRecord {
  std::string customerId;
  std::string invoiceNumber;
  Date invoiceDate;
  Decimal amount;
  Decimal taxableAmount;
  std::string description;
  Decimal freight;
  std::string salesAccount;
  Decimal taxRate1;
  Decimal taxAmount1;
  std::string taxId1;
  Decimal taxRate2;
  Decimal taxAmount2;
  std::string taxId2;
  std::string taxId3;
  Decimal taxRate3;
  Decimal taxAmount3;
};

/// The folder of the import files. The PDFs have one of their own (`invoicePdfFolder`).
std::filesystem::path invoicesFolder(const Session& session);

class ImportFile {
 public:
  /// Makes the next free name of the day, never replacing a file. Nothing, after telling the user, when all
  /// 9,999 names are taken.
  static std::optional<ImportFile> create(const Session& session);

  /// Whether an import file that was there before this one holds the record already: the invoice of a batch
  /// that was struck after its record was on the disk and before its print flag was stored.
  bool recordedEarlier(const ImportRecord& record) const;

  /// Appends the record, which is on the disk when this answers true.
  [[nodiscard]] bool append(const ImportRecord& record);

  /// Takes back the record just appended, for an invoice whose amounts could not be stored. False when
  /// that could not be stored either.
  [[nodiscard]] bool withdrawLast();

  const std::filesystem::path& file() const { return file_; }
  int records() const { return table_.rows().count(); }

  /// Closes it, and removes it when it stayed empty.
  void close();

 private:
  ImportFile(std::filesystem::path file, Table table, std::set<std::pair<std::string, std::string>> earlier)
      : file_(std::move(file)), table_(std::move(table)), earlier_(std::move(earlier)) {}

  std::filesystem::path file_;
  Table table_;
  /// Invoice numbers and amounts in cents of the earlier files.
  std::set<std::pair<std::string, std::string>> earlier_;
  std::optional<Row> last_;
};

}  // namespace rvde
