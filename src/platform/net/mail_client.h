#pragma once

// Sending one message to a mail server, over SMTP with STARTTLS or TLS.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/net/net_log.h"
#include "platform/net/peer.h"

namespace rvde {

struct MailAttachment {
  std::filesystem::path file;

  /// What the receiver sees; the file's own name when empty.
  std::string name;

  std::string contentType = "application/octet-stream";
};

/// Texts are the program's Windows-1252; the message goes out as UTF-8. Line ends of the body may be CR,
/// LF or both.
struct MailMessage {
  std::string from;
  std::string fromName;
  std::vector<std::string> to;
  std::vector<std::string> cc;
  std::vector<std::string> bcc;
  std::string subject;
  std::string body;
  bool bodyIsHtml = false;
  std::vector<MailAttachment> attachments;
};

/// Hands the message to the server for every recipient, or throws a NetError that names what failed.
/// An address that holds a line break or an angle bracket is refused before anything is sent.
void sendMail(const Peer& server, const MailMessage& message, const NetLog& log = {});

}  // namespace rvde
