#include "session/plant_switches.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/settings_tables.h"
#include "session/session.h"

namespace rvde {

void applyconfigpro(Session& session, std::string_view program) {
  if (upper(trim(program)) != "RVDE" || !session.hasTable(configpro::table)) return;

  const Table table = session.open(configpro::table);
  const auto rawValueOf = [&](std::string_view keyword, const auto& field) {
    const auto row = table.findBeginning(configpro::KEYWORD, keyword);
    return row ? (*row)[field] : std::string();
  };
  // Lead times and codes may end in line breaks, which are dropped; switches and numbers are read as typed.
  const auto valueOf = [&](std::string_view keyword, const auto& field) {
    return trim(withoutChars(rawValueOf(keyword, field), "\r\n"));
  };
  const auto isOn = [&](std::string_view keyword) {
    return trim(rawValueOf(keyword, configpro::setting)).starts_with('1');
  };
  const auto number = [&](std::string_view keyword) { return val(rawValueOf(keyword, configpro::setting)); };
  const auto leadTime = [&](std::string_view keyword) { return val(valueOf(keyword, configpro::setting)); };

  session.plantSwitches() = {
      .gprintnontested = isOn("gPrintNonTested"),
      .gexposecustomercommentstoplant = isOn("gExposeCustomerCommentsToPlant"),
      .gdocostinginorderentry = isOn("gDoCostingInOrderEntry"),
      .gashmeadowr4pricepersf = number("gAshmeadowR4PricePerSF"),
      .gusesqlktr = isOn("gUseSqlKTR"),
      .gdeferredscreenleadtime = max(leadTime("gDeferredScreenLeadTime"), 0),
      .gedtrestrictedlist = valueOf("gEdtRestrictedList", configpro::setting2),
      .glockdownunlockcode = valueOf("gKxwomldcRefresh", configpro::setting2),
  };
}

}  // namespace rvde
