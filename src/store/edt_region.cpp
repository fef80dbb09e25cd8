#include "store/edt_region.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/settings_tables.h"
#include "session/credentials.h"
#include "session/login.h"
#include "session/session.h"
#include "session/settings_password.h"

namespace rvde {
namespace {

struct ZipRange {
  int first;
  int last;
  int region;
};

constexpr ZipRange kRegions[] = {
    {988, 993, 1}, {980, 987, 2},  {594, 599, 3},  {590, 593, 4},  {970, 976, 5},
    {977, 979, 6}, {835, 835, 7},  {838, 838, 7},  {832, 834, 8},  {836, 837, 8},
    {950, 961, 9}, {900, 949, 10}, {889, 898, 11}, {995, 999, 12},
};

/// What the keys of the region's settings begin with.
std::string regionKeyOf(std::string_view zip) {
  const Decimal prefix = val(left(trim(zip), 3));
  for (const ZipRange& range : kRegions) {
    if (prefix >= range.first && prefix <= range.last) return fmt::format("gedtregion{}", range.region);
  }
  return "gedtgeneral";
}

struct EdtValue {
  TextField field;
  std::string text;
  /// Mends: a stored account name or password that merely begins with the region's, such as region21 for
  /// region2, would be kept and the orders sent under another account, which the plant's server refuses.
  bool comparedWhole = false;
};

/// A stored text counts as the wanted one where it begins with it. So a region whose account is not set
/// keeps the account and password that are stored.
bool isStored(const CredentialRow& stored, const EdtValue& value) {
  if (value.comparedWhole && !value.text.empty()) return stored[value.field] == value.text;
  return beginsWith(stored[value.field], value.text);
}

std::vector<EdtValue> transferValues(const Settings& settings, std::string logFile,
                                     const FtpAccount* account) {
  std::vector<EdtValue> values{{rvedt::fftpserver, settings[guseftpservername]},
                               {rvedt::fftplocdir, "c:\\ktr\\edt"},
                               {rvedt::fftpserdir, "/"},
                               {rvedt::fftpdiag, std::move(logFile)},
                               {rvedt::fdefport, "21"}};
  if (account != nullptr) {
    values.push_back({rvedt::fftpuser, account->user, true});
    values.push_back({rvedt::fftppass, account->password, true});
  }
  return values;
}

/// In one write, which leaves only the password protected: the server name, folders, log, port and user name
/// are no secrets, and a row protected whole by an earlier version is opened up.
void writeValues(const Settings& settings, Table& table, Row& row, const std::vector<EdtValue>& values) {
  table.update(row, [&](Row& fresh) {
    CredentialRow transfer = CredentialRow::ofEdt(settings, fresh);
    for (const EdtValue& value : values) transfer.setWithOnlyPasswordProtected(value.field, value.text);
  });
}

}  // namespace

FtpAccount ftpAccountOfZip(const Settings& settings, std::string_view zip) {
  const std::string region = regionKeyOf(zip);
  return {settings[TextSetting{region + "user"}],
          passwordOfSetting(settings, settings[TextSetting{region + "password"}])};
}

void setedtregion(Session& session) {
  const auto dealer = session.table(kxdlr::table).find(kxdlr::FDEALERNO, session.login().gaccountname);
  if (!dealer) return;

  const Settings& settings = session.settings();
  const FtpAccount account = ftpAccountOfZip(settings, (*dealer)[kxdlr::fzip]);
  Table table = session.open(rvedt::table);
  for (Row& row : table.rows()) {
    const bool byFtp = beginsWithAnyCase(trim(row[rvedt::fedtmethod]), "FTP");
    const CredentialRow stored = CredentialRow::ofEdt(settings, row);
    std::vector<EdtValue> values = transferValues(settings, "c:\\ktr\\ftp.log", byFtp ? &account : nullptr);
    std::erase_if(values, [&](const EdtValue& value) { return isStored(stored, value); });
    if (!values.empty()) writeValues(settings, table, row, values);
  }
}

void resetEdtSettings(Session& session, const FtpAccount* account) {
  // The log's path lacks a backslash here; the first login puts it right.
  std::vector<EdtValue> values = transferValues(session.settings(), "c:\\ktrftp.log", account);
  values.push_back({rvedt::fnumber, ""});
  Table table = session.open(rvedt::table);
  for (Row& row : table.rows()) {
    row.set(rvedt::fedtmethod, "FTP");
    writeValues(session.settings(), table, row, values);
  }
}

}  // namespace rvde
