#pragma once

// The installation's settings, from configktr/rvde.ini. A setting is a constant, declared where it is used:
//
//     constexpr AccountList kPreferredPricingDealers{"gpreferredpricingdealers"};
//     if (session.settings().lists(kPreferredPricingDealers, header[fdealerno])) ...
//
// Each also gets a commented line in sample/rvde.ini. Keys are found in any letter case.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"
#include "platform/os/ini_file.h"

namespace rvde {

struct TextSetting {
  std::string_view key;
  std::string_view preset;
};

struct NumberSetting {
  std::string_view key;
  Decimal preset;
};

/// Account codes, separated by commas. An empty list matches nobody, and an empty account is in no list.
struct AccountList {
  std::string_view key;
  std::string_view preset;
};

class Settings {
 public:
  /// A missing file leaves every setting at its preset. One that makes no sense throws FileError.
  static Settings read(const std::filesystem::path& file);

  /// For this run only; the file is never written.
  void set(std::string_view key, std::string_view value);

  /// For this run and in the file, whose other lines stay as they are. Throws FileError when it cannot be
  /// written; the run keeps the value all the same.
  void store(std::string_view key, std::string_view value);

  /// The preset stands in for a key that the file lacks, not for an empty value.
  std::string operator[](const TextSetting& setting) const;
  Decimal operator[](const NumberSetting& setting) const;
  std::vector<std::string> operator[](const AccountList& list) const;

  // Three tests of an account, all blind to letter case and to blanks around it.

  /// Whether it is one of the list.
  bool lists(const AccountList& list, std::string_view account) const;

  /// Whether it occurs anywhere in the list as written, so that part of a listed code passes too.
  bool occursInList(const AccountList& list, std::string_view account) const;

  /// Whether it begins with one of the list.
  bool listsBeginningOf(const AccountList& list, std::string_view account) const;

  /// `occursInList` with letter case counting, blanks around the account still ignored: "ashmedow" is not
  /// within "ASHMEDOW, ASHMEDOW2".
  bool occursInListAsWritten(const AccountList& list, std::string_view account) const;

 private:
  IniFile file_;
};

}  // namespace rvde
