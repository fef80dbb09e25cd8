#include "session/user_defaults.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "session/login.h"
#include "session/preferences.h"
#include "session/session.h"

namespace rvde {
namespace {

using Reader = void (*)(UserDefaults& defaults, const std::string& value);

template <std::optional<bool> UserDefaults::*Flag>
void readFlag(UserDefaults& defaults, const std::string& value) {
  defaults.*Flag = value.starts_with('T');
}

template <std::optional<int> UserDefaults::*Choice>
void readOneOrTwo(UserDefaults& defaults, const std::string& value) {
  defaults.*Choice = value.starts_with('2') ? 2 : 1;
}

/// Taken as its number, whatever it is.
void readThreshold(UserDefaults& defaults, const std::string& value) {
  if (!value.empty()) defaults.seemslikealot = val(value);
}

void readControlStyle(UserDefaults& defaults, const std::string& value) {
  defaults.controlstyle = between(val(value), 0, 2) ? val(value).toInt() : UserDefaults::kUnknownStyle;
}

void readEntryMode(UserDefaults& defaults, const std::string& value) {
  defaults.numericentrymode = value == "10" ? 10 : value == "16" ? 16 : 1;
}

/// A line belongs to the first of these that it contains.
constexpr std::pair<std::string_view, Reader> kKeys[] = {
    {"SEEMSLIKEALOT", readThreshold},
    {"AUTODROP", readFlag<&UserDefaults::autodrop>},
    {"PRINTPICTURES", readFlag<&UserDefaults::printpictures>},
    {"PRINTSUBUNITS", readFlag<&UserDefaults::printsubunits>},
    {"PRINTTOTALONLY", readFlag<&UserDefaults::printtotalonly>},
    {"PRINTAVENFRC", readFlag<&UserDefaults::printavenfrc>},
    {"3DCONTROLS", readControlStyle},
    {"NETADDONINMARKUP", readFlag<&UserDefaults::netaddoninmarkup>},
    {"256COLORS", readFlag<&UserDefaults::netaddoninmarkup>},  // its name in older memos
    {"NUMERICENTRYMODE", readEntryMode},
    {"GRIDCALLOUT", readOneOrTwo<&UserDefaults::gridcallout>},
    {"DEFAULTMEASURETYPE", readOneOrTwo<&UserDefaults::defaultmeasuretype>},
    {"QUOTESONLY", readFlag<&UserDefaults::quotesonly>},
};

void readSetting(UserDefaults& defaults, const std::string& line) {
  for (const auto& [key, read] : kKeys) {
    if (containsAnyCase(line, key)) return read(defaults, upper(trim(textAfter(line, "="))));
  }
}

std::string flagLine(std::string_view key, std::optional<bool> flag) {
  return flag ? fmt::format("{}={}\r", key, *flag ? 'T' : 'F') : "";
}

std::string numberLine(std::string_view key, std::optional<int> number, std::string_view after = "") {
  return number ? fmt::format("{}={}{}\r", key, *number, after) : "";
}

template <class Preference>
void take(Preference& preference, const std::optional<Preference>& value) {
  if (value) preference = *value;
}

}  // namespace

UserDefaults readUserDefaults(std::string_view memo) {
  UserDefaults defaults;
  bool inSection = false;
  for (const std::string& line : memoLines(memo)) {
    if (containsAnyCase(line, "EDITDEFAULTS")) {
      inSection = true;
    } else if (trimmedView(line).starts_with('[')) {
      inSection = false;
    } else if (inSection) {
      readSetting(defaults, line);
    }
  }
  return defaults;
}

std::string userDefaultsMemo(const UserDefaults& defaults) {
  std::string memo = "[EDITDEFAULTS]\r";
  memo += numberLine("numericentrymode", defaults.numericentrymode);
  memo += fmt::format("seemslikealot={}\r", defaults.seemslikealot ? defaults.seemslikealot->text() : "");
  memo += flagLine("autodrop", defaults.autodrop);
  memo += flagLine("printpictures", defaults.printpictures);
  memo += flagLine("printsubunits", defaults.printsubunits);
  memo += flagLine("printtotalonly", defaults.printtotalonly);
  memo += flagLine("printavenfrc", defaults.printavenfrc);
  memo += flagLine("netaddoninmarkup", defaults.netaddoninmarkup);
  if (defaults.controlstyle != UserDefaults::kUnknownStyle)
    memo += numberLine("3dcontrols", defaults.controlstyle);
  memo += numberLine("gridcallout", defaults.gridcallout);
  memo += flagLine("quotesonly", defaults.quotesonly);
  memo += numberLine("defaultmeasuretype", defaults.defaultmeasuretype, " ");
  return memo + "[END]\r";
}

void userdefaults(const Session& session, const UserDefaults& defaults) {
  Preferences& preferences = session.preferences();
  take(preferences.gnumericentrymode, defaults.numericentrymode);
  take(preferences.gseemslikealot, defaults.seemslikealot);
  take(preferences.gautodrop, defaults.autodrop);
  take(preferences.gprintpictures, defaults.printpictures);
  take(preferences.gprintsubunits, defaults.printsubunits);
  take(preferences.gprinttotalonly, defaults.printtotalonly);
  take(preferences.gprintavenfrc, defaults.printavenfrc);
  take(preferences.gincludenetaddoninmarkup, defaults.netaddoninmarkup);
  take(preferences.ggridcallout, defaults.gridcallout);
  take(session.login().gquotesonly, defaults.quotesonly);
  if (defaults.controlstyle) preferences.g3dcontrols = std::max(*defaults.controlstyle, 0);
  if (defaults.defaultmeasuretype)
    preferences.gdefaultmeasuretype = fmt::format("{} ", *defaults.defaultmeasuretype);
}

}  // namespace rvde
