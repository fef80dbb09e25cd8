#include "documents/contact_check.h"

#include <algorithm>

#include "platform/base/prompts.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

bool isEmailAddress(std::string_view line) {
  if (contains(line, "..") || contains(line, "@@") || !contains(line, "@")) return false;
  const std::string name = textBefore(line, "@");
  if (name.starts_with('.') || name.ends_with('.')) return false;
  if (name.find_first_of(" \"(),:;<>[]\\") != std::string::npos) return false;
  const std::string domain = trim(textAfter(line, "@"));
  return !domain.starts_with('-') && !domain.ends_with('-') && contains(domain, ".");
}

// Each answers what is wrong with a line, or nothing.

std::string_view emailFault(std::string_view line) {
  return isEmailAddress(line) ? "" : "There appears to be an error in one or more email address.";
}

std::string_view faxFault(std::string_view line) {
  const std::string number = withoutChars(line, " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
  if (!std::ranges::all_of(number, isDigit)) {
    return "Fax numbers must be numbers only. Include the area and number (i.e. 123-456-7890).";
  }
  if (number.size() == 10 || (number.size() == 11 && number.front() == '1')) return "";
  if (number.size() == 11) {
    return "One or more fax numbers appear to have the incorrect country code.\r\r11 digit fax numbers must "
           "start with \"1\". Is is also ok to remove the country code show the 10 digit phone number (i.e. "
           "123-456-7890).";
  }
  if (number.size() == 7) {
    return "One or more fax numbers appear to be missing the area code. The correct format must area code "
           "plus "
           "the 7 digit phone number (i.e. 123-456-7890).";
  }
  return "One or more fax numbers appear to be incorrect. The fax number must include an area code (i.e. "
         "123-456-7890).";
}

}  // namespace

bool evaluateemailfaxdata(Prompts& prompts, std::string_view list, ContactKind kind) {
  const bool isEmail = kind == ContactKind::Email;
  std::string_view lastFault;
  for (const std::string& line : memoLines(trim(list))) {
    if (isBlank(line)) continue;
    const std::string_view fault = isEmail ? emailFault(line) : faxFault(line);
    if (!fault.empty()) lastFault = fault;
  }
  if (!lastFault.empty())
    prompts.tell(isEmail ? "Email Validation" : "Fax # Validation", std::string(lastFault));
  return lastFault.empty();
}

}  // namespace rvde
