#include "session/settings.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/os/ini_file.h"

namespace rvde {

Settings Settings::read(const std::filesystem::path& file) {
  Settings settings;
  for (const auto& [key, value] : readIniFile(file)) settings.set(key, value);
  return settings;
}

void Settings::set(std::string_view key, std::string_view value) {
  values_[lower(trim(key))] = trim(value);
}

std::string_view Settings::textOf(std::string_view key, std::string_view preset) const {
  const auto found = values_.find(lower(key));
  return found == values_.end() ? preset : found->second;
}

std::string Settings::operator[](const TextSetting& setting) const {
  return std::string(textOf(setting.key, setting.preset));
}

Decimal Settings::operator[](const NumberSetting& setting) const {
  return Decimal::parse(textOf(setting.key, "")).value_or(setting.preset);
}

std::vector<std::string> Settings::operator[](const AccountList& list) const {
  std::vector<std::string> accounts;
  for (const std::string& account : words(textOf(list.key, list.preset), ",")) {
    if (!isBlank(account)) accounts.push_back(trim(account));
  }
  return accounts;
}

bool Settings::lists(const AccountList& list, std::string_view account) const {
  return std::ranges::any_of(
      (*this)[list], [&](const std::string& listed) { return sameTextAnyCase(trimmedView(account), listed); });
}

bool Settings::occursInList(const AccountList& list, std::string_view account) const {
  return occursInAnyCase(trimmedView(account), textOf(list.key, list.preset));
}

bool Settings::listsBeginningOf(const AccountList& list, std::string_view account) const {
  return std::ranges::any_of(
      (*this)[list], [&](const std::string& listed) { return beginsWithAnyCase(trimmedView(account), listed); });
}

}  // namespace rvde
