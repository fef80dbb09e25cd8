/*
 * Fills the session's plant switches from `configpro` in one go, and reads single codes from the
 * same table afresh at each call. Both paths find a row by its keyword, take one of its setting
 * columns and tidy the text. Each asks first whether the table exists, because opening a missing
 * one throws.
 */
#include "session/plant_switches.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/settings_tables.h"
#include "session/session.h"

namespace rvde {

namespace {

/// Lead times and codes may end in line breaks, which are dropped; switches and numbers are read as typed.
std::string withoutLineBreaks(const std::string& value) {
  return trim(withoutChars(value, "\r\n"));
}

/// A row answers for a keyword that its own keyword begins with, capitalisation included.
template <class Field>
std::string rawValueOf(const Table& table, std::string_view keyword, const Field& field) {
  // A missing row and an empty field look the same to the callers: both give empty text.
  const auto row = table.findBeginning(configpro::KEYWORD, keyword);
  return row ? (*row)[field] : std::string();
}

}  // namespace

std::string configprocode(const Session& session, std::string_view keyword) {
  if (!session.hasTable(configpro::table)) return {};
  return withoutLineBreaks(rawValueOf(session.open(configpro::table), keyword, configpro::setting2));
}

void applyconfigpro(Session& session, std::string_view program) {
  if (upper(trim(program)) != "RVDE" || !session.hasTable(configpro::table)) return;

  const Table table = session.open(configpro::table);
  const auto valueOf = [&](std::string_view keyword, const auto& field) {
    return withoutLineBreaks(rawValueOf(table, keyword, field));
  };
  const auto isOn = [&](std::string_view keyword) {
    // Just the first character after trimming counts: "1" and " 10" are on, "Y" or a missing row
    // is off.
    return trim(rawValueOf(table, keyword, configpro::setting)).starts_with('1');
  };
  const auto number = [&](std::string_view keyword) {
    return val(rawValueOf(table, keyword, configpro::setting));
  };
  const auto leadTime = [&](std::string_view keyword) { return val(valueOf(keyword, configpro::setting)); };

  // The whole struct is replaced, so a switch whose row has gone falls back to off or empty
  // instead of keeping its earlier value. A negative lead time becomes 0.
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
