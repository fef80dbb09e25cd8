#include "documents/mail_transport.h"

#include <fmt/core.h>

#include <algorithm>

#include "documents/acknowledgement_settings.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/net/mail_client.h"
#include "platform/net/net_error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/os/window_titles.h"
#include "session/credentials.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/session.h"
#include "session/settings_password.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr int kImplicitTlsPort = 465;
constexpr std::string_view kUnsuccessful = "Email Unsuccessful";

/// The number that the leading digits of a stored port make; 0 when there are none.
int portOf(std::string_view stored) {
  const std::string text = trim(stored);
  int port = 0;
  for (char c : text) {
    if (!isDigit(c) || port > 65535) break;
    port = port * 10 + (c - '0');
  }
  return port;
}

std::string contentTypeOf(const fs::path& file) {
  const std::string extension = lower(file.extension().string());
  if (extension == ".pdf") return "application/pdf";
  if (extension == ".txt") return "text/plain";
  if (extension == ".htm" || extension == ".html") return "text/html";
  if (extension == ".xls") return "application/vnd.ms-excel";
  if (extension == ".csv") return "text/csv";
  if (extension == ".tif" || extension == ".tiff") return "image/tiff";
  return "application/octet-stream";
}

Peer mailServer(const Session& session, std::string_view host, int port, std::string_view user,
                std::string_view password) {
  return {.host = trim(host),
          .port = port,
          .user = trim(user),
          .password = std::string(password),
          .security = port == kImplicitTlsPort ? Security::Tls : Security::StartTls,
          .caFile = session.settings()[kMailCaFile].empty() ? fs::path()
                                                            : fs::path(session.settings()[kMailCaFile]),
          .limits = {.connectSeconds = 30, .totalSeconds = 900, .stallSeconds = 55}};
}

MailMessage messageOf(std::string_view sender, const OutgoingMail& mail,
                      const std::function<std::string(const fs::path&)>& typeOf) {
  MailMessage message{.from = trim(sender),
                      .to = addressList(mail.to),
                      .cc = addressList(mail.cc),
                      .bcc = addressList(mail.bcc),
                      .subject = trim(mail.subject),
                      .body = trim(mail.body)};
  for (const fs::path& file : mail.attachments) message.attachments.push_back({file, {}, typeOf(file)});
  return message;
}

/// The engine's session log keeps the dialogue but never the login.
NetLog sessionLog(const Session& session) {
  const fs::path file = session.installation().gkesdir / "MailSSL.LOG";
  return [file](std::string_view line) {
    const std::string text = trim(line);
    const bool masked = !text.empty() && text.find_first_not_of('*') == std::string::npos;
    if (masked || beginsWithAnyCase(text, "AUTH") || beginsWith(text, "334")) return;
    try {
      // The installation folder is shared, and a link that someone put at the log's name would copy the
      // file that it leads to into the log.
      std::string kept = fileExists(file) ? readFileThroughNoLink(file) : std::string();
      writeFile(file, kept + text + "\r\n");
    } catch (const FileError&) {
      // The log is the engine's help for the administrator; a send does not fail for want of it.
    }
  };
}

/// The three failures of the engine, in the order in which a session meets them.
std::string failureLine(NetError::Kind kind) {
  switch (kind) {
    case NetError::Kind::Untrusted:
      return "Cannot pass SMTP Proxy Server Info to SEE.";
    case NetError::Kind::Unreachable:
    case NetError::Kind::LoginRefused:
      return "Cannot connect to the SMTP server.";
    default:
      return "Could not connect to the Email Server.";
  }
}

void tellFailure(Prompts& prompts, const NetError& error) {
  std::string text = fmt::format("{}\r\rError Code:   {}\r", failureLine(error.kind()), error.code());
  if (failureLine(error.kind()) == "Could not connect to the Email Server.")
    text += fmt::format("Error:        {}\r", error.what());
  prompts.tell(std::string(kUnsuccessful), text, Icon::Warning);
}

std::string defaultBody(const Session& session) {
  const fs::path file = defaultBodyFile(session);
  return fileExists(file) ? readFile(file) : std::string();
}

/// Thunderbird reads its values between single quotes, so a quote in the subject must not end one.
std::string composeValue(std::string_view text) {
  std::string flat;
  for (char c : text) flat += (c == '\r' || c == '\n') ? ' ' : c;
  return "'" + replaceAll(flat, "'", "\x92") + "'";
}

std::string htmlDocument(std::string_view content) {
  return fmt::format(
      "\r\n<html>\r\n  <head>\r\n    <meta http-equiv=\"Content-Type\" content=\"text/html; "
      "charset=ISO-8859-1\">\r\n  </head>\r\n  <body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n    {}\r\n  "
      "</body>\r\n</html>\r\n",
      content);
}

void showSendByHand(const Session& session, const fs::path& attachment) {
  const std::string file = trim(textOfPath(attachment));
  session.prompts().copyToClipboard(file);
  const std::string text = fmt::format(
      "\rOpen your email program and complete the following items:\r\rSend to:  {}\r\r"
      "Subject:  Enter the Job Name and/or PO Number\r\r"
      "Attachment:  Press \"Ctrl-V\" or enter the following:\r\r{}\r\rChoose to send your Email.\r\r"
      "(Using Outloook can automate this process.\r"
      "Contact The Quellmont Window Company for more information.)\r",
      session.settings()[kOrderMailbox], file.empty() ? "" : "  " + file);
  // Done, its access key D and Esc close it; it has no close box.
  session.prompts().show({.title = "Email Instructions",
                          .text = text,
                          .withoutCloseBox = true,
                          .okCaption = "Done",
                          .inTextArea = true});
}

}  // namespace

std::vector<std::string> addressList(std::string_view list) {
  std::vector<std::string> addresses;
  for (const std::string& piece : split(list, ';')) {
    if (!isBlank(piece)) addresses.push_back(trim(piece));
  }
  return addresses;
}

fs::path defaultBodyFile(const Session& session) {
  // Mends: a user name holding a slash, such as "..\Ann", would put the body file outside the installation
  // folder; each slash becomes "-", and the name keeps its blanks and points.
  std::string name = lower(trim(session.login().gusername));
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '-');
  return session.installation().gkesdir / pathOfText(name + ".htm");
}

bool mailssl(const Session& session, const OutgoingMail& mail, bool silent, std::string* problem) {
  Prompts& prompts = session.prompts();
  if (addressList(mail.to).empty()) {
    if (!silent) {
      prompts.tell("No Email Address",
                   "No \"Send To\" email Address Provided. Email processing will terminate.", Icon::Warning);
    }
    return false;
  }
  const MailSettings& account = session.login().mail;
  const Peer server =
      mailServer(session, account.gsmtp, portOf(account.gsmtpport), account.gusername2, account.gpassword2);
  // The status texts show on every send, a silent one too.
  const auto closeService = [&prompts] {
    prompts.notice("Closing Email Service...");
    prompts.clearNotice();
  };
  try {
    prompts.notice("Sending email...");
    sendMail(server, messageOf(account.gusername2, mail, contentTypeOf), sessionLog(session));
    prompts.clearNotice();
    closeService();
    return true;
  } catch (const NetError& error) {
    prompts.clearNotice();
    prompts.log(error.what());
    if (problem) *problem = error.what();
    if (!silent) tellFailure(prompts, error);
    // A session that never reached the sending is closed without the closing text.
    if (failureLine(error.kind()) == "Could not connect to the Email Server.") closeService();
    return false;
  }
}

bool mailsslcomponent(const Session& session, std::string_view host, std::string_view user,
                      std::string_view password, const OutgoingMail& mail, std::string* problem) {
  if (!session.database().gplantdatabase) return true;
  Prompts& prompts = session.prompts();
  for (const fs::path& file : mail.attachments) {
    if (fileExists(file)) continue;
    const std::string unread = fmt::format("The attachment {} could not be read.", textOfPath(file));
    prompts.notice(unread);
    prompts.log(unread);
    if (problem) *problem = unread;
    return false;
  }
  const Peer server = mailServer(session, host, portOf(session.settings()[kGatewayMailPort]), user, password);
  const auto closeServer = [&prompts] {
    prompts.notice("Closing the Email Server...");
    prompts.clearNotice();
  };
  try {
    sendMail(server, messageOf(user, mail, [](const fs::path&) { return "application/pdf"; }));
    closeServer();
    return true;
  } catch (const NetError& error) {
    prompts.log(error.what());
    if (problem) *problem = error.what();
    closeServer();
    return false;
  }
}

void openoutlook(const Session& session, std::string_view subject, const fs::path& attachment, bool edtFile) {
  const bool running = isexerunning("Outlook", false, true, true);
  const std::string body = edtFile ? "Email submission of EDT text file document." : defaultBody(session);
  const StartResult started =
      session.programs().start({"xdg-email",
                                {"--subject", std::string(subject), "--body", body, "--attach",
                                 textOfPath(attachment), session.settings()[kOrderMailbox]}});
  if (started) return;
  session.prompts().log(started.problem);
  // The desktop's hand-off starts and fills the message in one step: failing with no mail program on
  // screen, it could not be started, and the user gets only the instructions and the path.
  if (!running) return showSendByHand(session, attachment);
  session.prompts().tell("Outlook",
                         "Was not able to establish a connection to Outlook.\r\r"
                         "Outlook should be installed on this computer and in an operable state.");
}

void openthunder(const Session& session, std::string_view subject, const fs::path& attachment) {
  const fs::path bodyFile = session.installation().gtempdir / "thunderbird_body.htm";
  std::string problem;
  try {
    writeFile(makeFolder(session.installation().gtempdir) / bodyFile.filename(),
              htmlDocument(defaultBody(session)));
  } catch (const FileError& error) {
    problem = error.what();
  }
  const std::string client = trim(session.login().mail.gclientdir);
  if (problem.empty()) {
    // Mends: unquoted, a comma in the subject or the body would cut the value short there; so the values are
    // quoted and the HTML body goes in a file (message=).
    const std::string compose =
        fmt::format("subject={},format=1,attachment={},message={}", composeValue(subject),
                    composeValue(textOfPath(attachment)), composeValue(textOfPath(bodyFile)));
    const StartResult started = session.programs().start(
        {client.empty() ? fs::path("thunderbird") : pathOfText(client), {"-compose", compose}});
    if (started) return;
    problem = started.problem;
  }
  session.prompts().log(problem);
  session.prompts().tell("Thunderbird",
                         "Was not able to establish a connection to Thunderbird.\r\r"
                         "Thunderbird should be installed on this computer and in an operable state.");
}

void emailserversetup(Session& session) {
  const Settings& settings = session.settings();
  MailSettings& mail = session.login().mail;
  mail.gsmtp = settings[kAckMailServer];
  mail.gsmtpport = settings[kAckMailPort];
  mail.gusername2 = settings[kAckMailUser];
  // Protected in hexadecimal digits, as rvde-sample protect gives it and rvde.ini says.
  mail.gpassword2 = passwordOfSetting(settings, settings[kAckMailPassword]);
  mail.gproxyport.clear();
}

}  // namespace rvde
