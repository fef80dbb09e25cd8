#pragma once

// The ways in which a document leaves by mail.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class OpenOrder;
class Session;

/// Addresses are separated by semicolons.
struct MailMessage {
  std::string to;
  std::string cc;
  std::string bcc;
  std::string subject;
  std::string body;
  std::vector<std::filesystem::path> attachments;
};

/// Sends it through the user's own mail account.
[[nodiscard]] bool mailssl(const Session& session, const MailMessage& message);

/// Start a message in the user's mail program.
void openoutlook(const Session& session, std::string_view subject, const std::filesystem::path& attachment);
void openthunder(const Session& session, std::string_view subject, const std::filesystem::path& attachment);

/// Sends an order's acknowledgement in every way that its dealer has asked for.
void acknowledgementsinglesend(const OpenOrder& order, const std::filesystem::path& pdf);

}  // namespace rvde
