#pragma once

// A dealer sends orders to the maker's FTP server under the account of its region, which follows from the
// first three digits of its ZIP code.

#include <string>
#include <string_view>

namespace rvde {

class Session;
class Settings;

struct FtpAccount {
  std::string user;
  std::string password;
};

/// The general account serves every ZIP code that lies in none of the twelve regions.
FtpAccount ftpAccountOfZip(const Settings& settings, std::string_view zip);

/// Brings `rvedt` in line with the region of the dealer who has logged in, writing only what differs.
void setedtregion(Session& session);

/// Writes every row of `rvedt` afresh, for transfer by FTP. Without an account, user and password stay.
void resetEdtSettings(Session& session, const FtpAccount* account);

}  // namespace rvde
