#include "session/key_code.h"

#include "platform/base/text.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {

bool isMaintenancePassCode(const Settings& settings, std::string_view typed) {
  const std::string passCode = settings[gmaintenancepasscode];
  return !passCode.empty() && beginsWith(lower(trim(typed)), passCode);
}

bool isWholeMaintenancePassCode(const Settings& settings, std::string_view typed) {
  const std::string passCode = trim(settings[gmaintenancepasscode]);
  return !passCode.empty() && sameTextAnyCase(trim(typed), passCode);
}

KeyCodeGate::KeyCodeGate(const Session& session, std::function<std::string()> askForCode)
    : session_(session), askForCode_(std::move(askForCode)) {}

bool KeyCodeGate::doubleClicked(AtPlant atPlant) {
  const bool asksAtOnce = atPlant == AtPlant::EveryDoubleClick && session_.database().gplantdatabase;
  if (++gdclickcount_ < 3 && !asksAtOnce) return false;
  gdclickcount_ = 0;
  return isMaintenancePassCode(session_.settings(), askForCode_());
}

}  // namespace rvde
