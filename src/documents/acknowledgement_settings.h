#pragma once

// The installation's settings that acknowledgements and confirmations go out with.

#include "session/settings.h"

namespace rvde {

class Session;
struct MailSettings;

/// The plant's mailbox that sends every acknowledgement and confirmation. Its password stands protected
/// with the credential phrase, as the FTP ones do.
inline constexpr TextSetting kAckMailServer{"gackmailserver"};
inline constexpr TextSetting kAckMailPort{"gackmailport", "587"};
inline constexpr TextSetting kAckMailUser{"gackmailuser"};
inline constexpr TextSetting kAckMailPassword{"gackmailpassword"};

/// The e-mail-to-fax gateway's domain, and the area code put before seven-digit numbers.
inline constexpr TextSetting kFaxGatewayDomain{"gfaxgatewaydomain"};
inline constexpr TextSetting kHomeAreaCode{"ghomeareacode"};

/// Named in the bodies of acknowledgements.
inline constexpr TextSetting kCustomerServiceEmail{"gcustomerserviceemail"};

/// The dealers whose acknowledgements go out one document to a message.
inline constexpr AccountList kOneAttachmentDealers{"goneattachmentdealers"};

/// Where a user finds the text gateway of a mobile number.
inline constexpr TextSetting kCarrierLookupPage{"gcarrierlookuppage"};

/// The port of the gateway sender, whatever the user's own port is.
inline constexpr TextSetting kGatewayMailPort{"ggatewaymailport", "587"};

/// The certificates that mail servers are checked against; the system's own when empty.
inline constexpr TextSetting kMailCaFile{"gmailcafile"};

/// The plant's mailbox for orders that dealers send by mail.
inline constexpr TextSetting kOrderMailbox{"gedtordermailbox"};

/// Puts the plant's mailbox in place of the user's mail account, for the rest of the login.
void emailserversetup(Session& session);

}  // namespace rvde
