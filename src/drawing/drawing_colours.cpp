#include "drawing/drawing_colours.h"

#include "platform/base/text.h"
#include "schema/accounts.h"
#include "schema/order_fields.h"
#include "session/credentials.h"
#include "session/login.h"
#include "session/preferences.h"
#include "session/session.h"

namespace rvde {
namespace {

struct Vinyl {
  std::string_view code;
  DrawingColours colours;
};

constexpr DrawingColours kBlackVinyl{{45, 28, 28}, {97, 58, 58}};
constexpr DrawingColours kBronzeVinyl{{75, 46, 46}, {149, 92, 91}};
constexpr DrawingColours kOtherVinyl{kWhite, {224, 224, 224}};

/// Letter case counts: the same code in small letters is a paint.
constexpr Vinyl kVinyls[] = {
    {"WH", {kWhite, {221, 221, 221}}},         {"AL", {{237, 225, 177}, {215, 194, 83}}},
    {"AD", {{230, 199, 135}, {181, 134, 38}}}, {"AG", {{109, 129, 120}, {69, 107, 95}}},
    {"PS", {{98, 63, 23}, {130, 80, 30}}},     {"PB", {{136, 83, 77}, {122, 74, 69}}},
    {"RB", {{109, 60, 56}, {66, 18, 17}}},
};

}  // namespace

DrawingColours setvekcadcolors(const Row& line) {
  const std::string colour = line[fcolor];
  if (sameTextAnyCase(colour, "BC") || beginsWithAnyCase(line[faccy], "BK")) return kBlackVinyl;
  if (sameTextAnyCase(colour, "BR")) return kBronzeVinyl;
  for (const Vinyl& vinyl : kVinyls) {
    if (colour == vinyl.code) return vinyl.colours;
  }
  return kOtherVinyl;
}

Colour drawingBackground(const Session& session) {
  return Colour::fromNumber(session.preferences().gcadbackgroundcolor);
}

void setDrawingBackground(const Session& session, Colour colour) {
  session.preferences().gcadbackgroundcolor = colour.number();

  // Mends: the first row of that user name alone can be another account's login that shares the name,
  // whose background the choice would change while this user's own row kept the old one.
  const Login& login = session.login();
  std::optional<CredentialRow> user = CredentialRow::findLogin(
      session.settings(), session.table(rvaccount::table), login.gaccountname, login.gusername);
  if (user) user->row().set(rvaccount::fthemes, std::to_string(colour.number()));
}

}  // namespace rvde
