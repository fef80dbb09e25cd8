#include "dealers/contact_audit.h"

#include <fmt/format.h>

#include "dealers/other_plant.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/table.h"
#include "schema/send_templates.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTitle = "Confirmation Email Fax Report";
constexpr std::string_view kHeading =
    "\"PlantCode\",\"DealerNo\",\"Email To\",\"Email Bc\",\"Email Cc\",\"FaxNumber\",\"TextNumber\","
    "\"SendCode (1=Email 10=Fax 100=Text)\"";

struct PlantSource {
  std::string_view code;
  std::string_view note;
};

constexpr PlantSource kSources[] = {{"VLM", "Pull data from Velmora...."},
                                    {"CRV", "Pull data from Corvane...."}};

/// A memo's lines, each trimmed and in small letters, joined by one blank: an empty line leaves two.
std::string oneLine(std::string_view memo) {
  std::vector<std::string> lines;
  for (const std::string& line : memoLines(trim(memo))) lines.push_back(lower(trim(line)));
  return join(lines, " ");
}

/// A value in double quotes, with a quotation mark inside it doubled.
std::string inQuotes(std::string_view value) {
  // Mends: an address with a quotation mark in it, such as "b"@y.com, would end its value early, and the
  // spreadsheet that customer service opens the report in would read another address and shift the rest.
  return "\"" + replaceAll(value, "\"", "\"\"") + "\"";
}

std::string reportLine(std::string_view plant, const Row& sending) {
  const std::vector<std::string> values{std::string(plant),
                                        sending.padded(contemp::fdealerno),
                                        oneLine(sending[contemp::fto]),
                                        oneLine(sending[contemp::fbc]),
                                        oneLine(sending[contemp::fcc]),
                                        oneLine(sending[contemp::ffaxnumber]),
                                        oneLine(sending[contemp::ftxtnumber]),
                                        padRight(std::to_string(sending[contemp::fconaction]), 4)};
  std::vector<std::string> fields;
  for (const std::string& value : values) fields.push_back(inQuotes(value));
  return join(fields, ",") + "\r\n";
}

bool refuse(const Session& session, const std::string& what) {
  session.prompts().tell(std::string(kTitle), what, Icon::Warning);
  return false;
}

bool readPlant(Session& session, const PlantSource& source, std::vector<std::string>& lines) {
  session.prompts().notice(source.note);
  const fs::path file = plantDataFolder(session, source.code) / contemp::table.name;
  try {
    const Table templates = Table::open(file);
    for (const Row& sending : templates.rows(contemp::FDEALERNO)) {
      if (!isBlank(sending[contemp::fdealerno])) lines.push_back(reportLine(source.code, sending));
    }
  } catch (const TableError& fault) {
    session.prompts().clearNotice();
    return refuse(session,
                  "The send templates of " + std::string(source.code) + " cannot be read:\r" + fault.what());
  }
  return true;
}

}  // namespace

std::optional<fs::path> contempaudit(Session& session) {
  // The audit is a run of its own: nothing of the run before it stays open while it reads both plants.
  session.data().closeAll();
  std::vector<std::string> lines;
  for (const PlantSource& source : kSources) {
    if (!readPlant(session, source, lines)) return std::nullopt;
  }
  const fs::path root = session.installation().paths().beforeFirstData(session.gdatadir());
  const fs::path folder = inAnyCase(root / "REPORTS" / "CustomerServiceReports");
  if (!fs::is_directory(folder)) {
    session.prompts().clearNotice();
    refuse(session, "The report folder " + textOfPath(folder) + " does not exist.");
    return std::nullopt;
  }
  std::string report;
  for (size_t row = 0; row < lines.size(); ++row) {
    session.prompts().notice(fmt::format("{:>10} of {:>10}", row + 1, lines.size()));
    if (row == 0) report += std::string(kHeading) + "\r\n";
    report += lines[row];
  }
  const fs::path file = folder / ("ConfirmationEmailFaxReport-" + session.clock().now().digits() + ".csv");
  try {
    writeFile(file, report);
  } catch (const std::exception& fault) {
    session.prompts().clearNotice();
    refuse(session, fault.what());
    return std::nullopt;
  }
  session.prompts().clearNotice();
  session.prompts().tell(std::string(kTitle),
                         "Confirmaton Email & Text Report has completed\r\rIt is located in " +
                             session.settings()[gcontactreportpath]);
  return file;
}

}  // namespace rvde
