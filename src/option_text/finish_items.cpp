/*
 * Words the colours of a unit's frame and the things fitted to its face, in the wording of
 * whichever text is being written. Frame colours come straight from a fixed table, while paints,
 * accessories and brickmold colours are looked up by code through the session. The paint and
 * accessory codes are all read through FinishCodes, and both sides of the frame share one path
 * from code to colour row to name. A paint or accessory code without a matching row leaves no
 * words, whereas an unknown brickmold colour is shown as its code.
 */
#include "option_text/finish_items.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/number_text.h"
#include "schema/finish_codes.h"
#include "schema/option_tables.h"
#include "session/session.h"

namespace rvde::option_text {
namespace {

// clang-format off
constexpr Term kDarkFrames[] = {
    {"BW", {"Euro Matte-Texture Black / White",     "(BW) Texture Black/White"}},
    {"BA", {"Euro Matte-Texture Black / Adobe",     "(BA) Texture Black/Adobe"}},
    {"BK", {"Euro Matte-Texture Black Both Sides",  "(BK) Texture Black Both Sides"}},
    {"bW", {"No Texture Black / White",             "(bW) No-Texture Black/White"}},
    {"bA", {"No Texture Black / Adobe",             "(bA) No-Texture Black/Adobe"}},
    {"bk", {"No Texture Black Both Sides",          "(bk) No-Texture Black Both Sides"}},
    {"mW", {"Euro Matte-Texture Bronze / White",    "(mW) Texture Bronze/White"}},
    {"mA", {"Euro Matte-Texture Bronze / Adobe",    "(mA) Texture Bronze/Adobe"}},
    {"mv", {"Euro Matte-Texture Bronze Both Sides", "(mv) Texture Bronze Both Sides"}},
};
// clang-format on

constexpr Term kPaintTextures[] = {{"bc", {"NON-TEXTURED "}}, {"BC", {"TEXTURED "}}, {"bk", {"TEXTURED "}}};
constexpr Phrase kOutsidePaint{"{} Exterior", "PAINT EXT {}"};
constexpr Phrase kInsidePaint{"{} Interior", "PAINT INT {}"};

// The third wording, the summary's, is only an indented colour, because vinylBrickmold writes the
// item's name ahead of it.
constexpr Phrase kBrickmold{"{} Vinyl Clad Brickmold", "V-BMOLD - {}", "   {}", "Vinyl Clad Brickmold - {}"};
constexpr Phrase kPieces{"{} Pcs {}", "{} PCS {}"};

/// One code can be both a frame colour and a paint.
std::optional<Row> paintColour(const Session& session, const std::string& code) {
  // Rows that share the code but are not of a type beginning with "P" are passed over, and the
  // first paint left wins. With none left the result is empty and paintOfSide writes nothing.
  return session.reference(rvcolors::table)
      .rowsWith(rvcolors::FCOLOR, code)
      .where([](const Row& colour) { return beginsWithAnyCase(trim(colour[rvcolors::fcolortype]), "P"); })
      .first();
}

/// The plant also needs the texture and the paint supplier's code.
std::string paintName(const Description& text, const Row& colour) {
  const std::string name = trim(colour[rvcolors::fdesc]);
  if (text.is(Wording::Summary)) return name;
  if (!text.is(Wording::Plant)) return properCase(name);
  const std::string supplierCode = trim(colour[rvcolors::faquacode]);
  // The texture hangs on the letter case of the code: "bc" is non-textured, "BC" textured. A "bc"
  // row named SAND with supplier code 123 gives "NON-TEXTURED Sand (123)"; an empty supplier code
  // drops the brackets too.
  return text.say(kPaintTextures, colour[rvcolors::fcolor]) + properCase(name) +
         (supplierCode.empty() ? "" : fmt::format(" ({})", supplierCode));
}

/// The sentence takes only the whole codes of the list for no paint, as written; the other texts every piece
/// of them in any letter case, a lone "N" too.
bool isNoPaint(const Description& text, const std::string& code, std::string_view noPaint) {
  // The code is sought inside the list, not the list inside the code. For the inside paint "ne" is
  // found in "-- NO NE" and skipped, while the sentence finds no whole code equal to "ne" and goes
  // on to look for a colour.
  if (!text.is(Wording::Sentence)) return occursInAnyCase(code, noPaint);
  const std::vector<std::string> codes = words(noPaint);
  return std::ranges::find(codes, code) != codes.end();
}

void paintOfSide(Description& text, const Phrase& side, const std::string& code, std::string_view noPaint) {
  if (code.empty() || isNoPaint(text, code, noPaint)) return;
  const std::optional<Row> colour = paintColour(text.session, code);
  if (colour) text.add(text.say(side, paintName(text, *colour)), kEndsLine);
}

}  // namespace

bool hasDarkFrame(const Row& unit) {
  // Uses the same table as darkFrame, so the two agree. needsLSupport also asks this, so a code
  // added to the table can bring an L-support with it.
  return phraseOf(kDarkFrames, unit[fcolor]) != nullptr;
}

void darkFrame(Description& text) {
  text.add(kDarkFrames, text.unit[fcolor]);
}

std::string outsidePaintOf(const Row& unit) {
  return FinishCodes::of(unit).outside;
}

std::string insidePaintOf(const Row& unit) {
  return FinishCodes::of(unit).inside;
}

bool isPainted(const Row& unit) {
  // The qualified name picks the two-argument test of the outer namespace. It is given its own
  // list of no-paint codes, not the two that paint uses.
  return rvde::isPainted(unit, no_paint::kEveryForm);
}

void paint(Description& text) {
  paintOfSide(text, kOutsidePaint, trim(outsidePaintOf(text.unit)), "-- NO");
  // "NE" means no paint on the inside only; on the outside it is looked up like any other code.
  paintOfSide(text, kInsidePaint, trim(insidePaintOf(text.unit)), "-- NO NE");
}

void frameAccessory(Description& text) {
  const std::string code = FinishCodes::of(text.unit).accessory;
  // Every text, the sentence too, takes any code beginning with NONE for no accessory, as the order form
  // writes it.
  if (code.empty() || beginsWithAnyCase(code, "NONE")) return;
  const std::optional<Row> accessory = text.session.reference(rvaccy::table).find(rvaccy::FACCY, code);
  if (accessory) text.add(trim((*accessory)[rvaccy::faccydesc]));
}

bool hasVinylBrickmold(const Row& line) {
  return !sameAsOneOf(line[fvcb], {"", "--"});
}

void vinylBrickmold(Description& text) {
  if (!hasVinylBrickmold(text.line)) return;
  const std::string code = trim(text.line[fvcb]);
  // The plant reads the bare code; the other texts get the colour's name, or the code if it has no
  // name.
  const std::string colour = text.is(Wording::Plant) ? code : text.colourName(code).value_or(code);
  const int pieces = text.line[fvcbqty];
  if (text.is(Wording::Summary)) text.add("Vinyl Clad Brickmold");
  // The count goes into the colour's place before the whole phrase is filled: 2 pieces in White
  // print as "2 Pcs White Vinyl Clad Brickmold". A count of zero or less leaves the colour alone.
  text.add(kBrickmold, pieces > 0 ? text.say(kPieces, trimmedStr(pieces, 3), colour) : colour);
}

}  // namespace rvde::option_text
