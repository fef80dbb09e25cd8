#pragma once

// The ways in which a document leaves by mail: two senders over SMTP, and two hand-offs to the user's mail
// program.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class OpenOrder;
class Session;

/// Addresses are separated by semicolons; blanks around them and empty ones count for nothing.
struct OutgoingMail {
  std::string to;
  std::string cc;
  std::string bcc;
  std::string subject;
  std::string body;
  std::vector<std::filesystem::path> attachments;
};

/// Sends it through the mail account in force (`gsmtp`, `gsmtpport`, `gusername2`, `gpassword2`), over TLS:
/// from the first byte on port 465, by STARTTLS elsewhere. Attachments get the content type of their
/// extension. Unless silent, a failure is shown as "Email Unsuccessful". The session's dialogue goes to
/// MailSSL.LOG in the installation folder, without the login. When `problem` is given, a failure leaves there
/// what failed, in words fit to show: the server, and what it refused.
[[nodiscard]] bool mailssl(const Session& session, const OutgoingMail& message, bool silent = false,
                           std::string* problem = nullptr);

/// The gateway sender: the account is given, the port is the installation's (587), and every attachment is
/// a PDF. Sends only on a plant database, and answers true elsewhere. Shows no message; an attachment that
/// cannot be read is a notice and a line of the program's log. `problem` as for `mailssl`.
[[nodiscard]] bool mailsslcomponent(const Session& session, std::string_view host, std::string_view user,
                                    std::string_view password, const OutgoingMail& message,
                                    std::string* problem = nullptr);

/// Splits a ";" list into its addresses, each trimmed, none empty.
std::vector<std::string> addressList(std::string_view list);

/// Starts a message to the plant's order mailbox in the desktop's mail program, with the file attached.
/// The body is the EDT text for an EDT file, else the user's default body. When no mail program starts,
/// the path goes to the clipboard and the user is told how to send it by hand.
void openoutlook(const Session& session, std::string_view subject, const std::filesystem::path& attachment,
                 bool edtFile = false);

/// Starts the user's Thunderbird (or "thunderbird") composing a message with the file and the default body.
void openthunder(const Session& session, std::string_view subject, const std::filesystem::path& attachment);

/// The user's default message body: the login name in lower case with ".htm", in the installation folder.
/// Blanks and points are kept; each slash, forward or back, becomes "-".
std::filesystem::path defaultBodyFile(const Session& session);

/// Sends an order's acknowledgement in every way that its dealer has asked for.
void acknowledgementsinglesend(const OpenOrder& order, const std::filesystem::path& pdf);

}  // namespace rvde
