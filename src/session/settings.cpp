/*
 * Answers typed settings from an ini file held in memory, with the preset of each setting standing
 * in where the file has no value. Account lists are tested in two ways: code by code after
 * splitting, or as a plain search in the unsplit text.
 */
#include "session/settings.h"

#include <algorithm>

#include "platform/base/text.h"

namespace rvde {

Settings Settings::read(const std::filesystem::path& file) {
  Settings settings;
  settings.file_ = IniFile::read(file);
  return settings;
}

void Settings::set(std::string_view key, std::string_view value) {
  file_.set(key, value);
}

void Settings::store(std::string_view key, std::string_view value) {
  file_.store(key, value);
}

std::string Settings::operator[](const TextSetting& setting) const {
  return file_.text(setting.key, setting.preset);
}

Decimal Settings::operator[](const NumberSetting& setting) const {
  return file_.number(setting.key).value_or(setting.preset);
}

std::vector<std::string> Settings::operator[](const AccountList& list) const {
  std::vector<std::string> accounts;
  // Blank entries are dropped here, so "A, ,B" gives two accounts, and no empty code reaches the
  // tests that go through this list.
  for (const std::string& account : words(file_.text(list.key, list.preset), ",")) {
    if (!isBlank(account)) accounts.push_back(trim(account));
  }
  return accounts;
}

bool Settings::lists(const AccountList& list, std::string_view account) const {
  return std::ranges::any_of((*this)[list], [&](const std::string& listed) {
    return sameTextAnyCase(trimmedView(account), listed);
  });
}

bool Settings::occursInList(const AccountList& list, std::string_view account) const {
  // The text is searched without being split: with "ASHMEDOW, ASHMEDOW2" listed, "medow" passes
  // here but not in `lists`.
  return occursInAnyCase(trimmedView(account), file_.text(list.key, list.preset));
}

bool Settings::occursInListAsWritten(const AccountList& list, std::string_view account) const {
  return occursIn(trimmedView(account), file_.text(list.key, list.preset));
}

bool Settings::listsBeginningOf(const AccountList& list, std::string_view account) const {
  return std::ranges::any_of((*this)[list], [&](const std::string& listed) {
    // The listed code is the beginning, not the account: "ASHMEDOW2" passes where "ASHMEDOW" is
    // listed, but not the other way round.
    return beginsWithAnyCase(trimmedView(account), listed);
  });
}

}  // namespace rvde
