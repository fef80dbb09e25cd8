#pragma once

#include <filesystem>
#include <string>

namespace rvde {

/// The next document printed or sent for the open order.
struct OrderOutput {
  /// To, Cc and Bcc, subject and body of its e-mail.
  std::string gsessionemailaddress;
  std::string gsessioncc;
  std::string gsessionbc;
  std::string gsublinetxt;
  std::string gemailbody;

  /// The dealer's fax number, and whether the acknowledgement goes there.
  std::string gsessionfaxnumber;
  bool gconfirmationfax = false;

  /// The dealer wants grid call-outs printed.
  bool gdocallout = false;

  /// Where its window pictures are written.
  std::filesystem::path gprintdirectory;

  /// The name, without folder or extension, of the file that is saved and of the one that is mailed.
  std::string gorderfilename;
  std::string gfilelongname;
};

}  // namespace rvde
