#pragma once

// A real mail server for the plant's acknowledgements: peers/smtp_server.py on 127.0.0.1 with STARTTLS under
// a certificate of the test's own, taking only the acknowledgement mailbox's login.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "documents/acknowledgement_settings.h"
#include "session/login.h"
#include "session/session.h"
#include "support/peer_process.h"

namespace rvde {

inline constexpr std::string_view kAcknowledgementMailbox = "ack@quellmont.example";

/// The server's arguments: it keeps what it receives in `folder` and ends after a minute; `more` follows,
/// such as "--refuse" and an address.
inline std::vector<std::string> acknowledgementServer(const std::filesystem::path& folder,
                                                      const TestCertificate& certificate,
                                                      std::string_view password,
                                                      const std::vector<std::string>& more = {}) {
  std::vector<std::string> arguments{folder.string(),
                                     "60",
                                     "--tls",
                                     certificate.certificate.string(),
                                     certificate.key.string(),
                                     "--login",
                                     std::string(kAcknowledgementMailbox),
                                     std::string(password)};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

/// Points the session's outgoing mail at the server, as the mailbox, trusting the test's certificate. The
/// port is left to the caller, who may write it as the user would.
inline void sendAcknowledgementsThrough(Session& session, const TestCertificate& certificate,
                                        std::string_view password) {
  MailSettings& mail = session.login().mail;
  mail.gsmtp = "127.0.0.1";
  mail.gusername2 = std::string(kAcknowledgementMailbox);
  mail.gpassword2 = std::string(password);
  session.settings().set(kMailCaFile.key, certificate.certificate.string());
}

}  // namespace rvde
