/*
 * Checks the four option texts of windows, stacked units and loose glass, against whole expected
 * strings or small pieces of them. Lines go onto the fixture's quote, and a row, or a line paired
 * with one of its units, is passed to the document, plant, summary and sentence calls. The case
 * tables send each row through all four calls, as the wordings differ in order, spelling and
 * letter-case rules. Settings, preferences, header fields and reference tables belong to the desk
 * of one test, so a change holds for the texts that test reads afterwards.
 */
#include "geometry/grid_bars.h"
#include "option_text/rating_item.h"
#include "schema/glass_tables.h"
#include "schema/option_tables.h"
#include "session/settings.h"
#include "support/rating_rows.h"
#include "text_desk.h"

namespace rvde {
namespace {

// Sets many options at once, so that one string for each wording pins both the phrases and their
// order. faccy packs three parts: FG is the outside paint, BC the inside paint and DRYWALL the
// return channel. With the vent on the left the second lite is the left one, so the RN glass,
// strength 30 and the tempering all land on Left Glass.
const Options kFullSlider = {
    {fventopn, "L"},   {fscreen, "R"},     {fscreenclr, "FG"}, {faccy, "FGBCDRYWALL"}, {fsflange, "T"},
    {flcktyp, "CM1"},  {flckclr, "CO"},    {fadalck, true},    {ffoam, "T"},           {fmfstiff, "S"},
    {fglassty2, "RN"}, {fgltmprd2, true},  {fglstr2, "30"},    {fargon, true},         {fbreather, true},
    {fgrid, "F"},      {fgridcode, "110"}, {fgridpattn, "SD"}, {fsashgrid, "LR"},      {fvergrid1, 2},
    {fhorgrid1, 1},    {fvergrid2, 3},     {fhorgrid2, 0},     {fcomment, "Kitchen"},  {fqcomment, "Rush"},
    {fpoolabel, true}};

TEST_F(OptionText, DocumentOfAWindow) {
  // The lock colour CO is printed as the frame's White, and the comment Rush follows Kitchen. The
  // first lite's 2.2 comes from the new line, as the options give a strength for the second lite
  // alone.
  EXPECT_EQ(document(line("3121", kFullSlider)),
            "3-3/8\" Frame, Dual-Wall Flush Fin, Forest Green Exterior, Carbon Black Interior, "
            "Drywall Return Channel, Measure Type: Tip to Tip, Left Side Vent (XO), 1/2 Vent Opening, "
            "White Flat Standard Grids  - Left Side 2 Bars Down X 1 Bar Across, "
            "White Flat Standard Grids  - Right Side 3 Bars Down X 0 Bar Across, "
            "Painted Forest Green Regular Screen, ADA 1 White Cam Lock, "
            "Foam Filled Main Frame, Sides, Head and Sash, Steel Interlock & Meeting Rail Stiffener, "
            "Dual Glaze IGU's ( Argon Gas Filled / Endur-IG Spacer ), Argon Gas Filled Glass Units, "
            "LoE2 270 No-Neat, 2.2 Clear Right Glass,  3.0 Rain Left Glass (No Neat), Tempered Left Glass, "
            "NO Preserve, Breather Tube, NO WARRANTY, Kitchen, Rush, Point of Origin Label.");
}

TEST_F(OptionText, PlantTextOfAWindow) {
  const Row slider = line("3121", kFullSlider);
  // The text is cut in two so that the second check can leave out what stands between the parts:
  // the gas, coating, glass and tempering words.
  const std::string frame =
      R"( \ INSTALL SCRN \ PAINT EXT Forest Green (Q-355) \ PAINT INT TEXTURED Carbon Black (Q-902) \ )"
      R"(Drywall Return Channel \ XO \ HALF VENT OPNG \ DUAL FLUSHFIN  \ Paint Forest Green REG SCRN \ )"
      R"(ADA 1 White CM LK \ FOAM MAIN FRAME SIDES, HEAD & SASH \ STEEL REINFORCEMENT \  NO PRESERVE \ )"
      R"( BREATHER \  FLAT SD LP GRDS 2X1 \  FLAT SD RP GRDS 3X0 \ )";
  const std::string end = R"(NO WARRANTY \ Kitchen \ Point of Origin Label \ )";
  EXPECT_EQ(plant(slider), frame + R"( AG \ LE 270N \ RAIN LP GLA \  TMPRD LP \ )" + end);
  EXPECT_EQ(comwinopts(quote, slider, GlassWords::LeftOutForBatchSheet), frame + end);
}

TEST_F(OptionText, SummaryOfAWindow) {
  const Row slider = line("3121", kFullSlider);
  // What belongs to a lite is indented by three blanks below its name, and the grids come last.
  // The same coating reads Neat under the clear lite and No-Neat under the rain one, as the
  // wording is worked out for each lite.
  EXPECT_EQ(
      summary(slider),
      "NO WARRANTY\r3-3/8\" Frame\rForest Green Exterior\rCarbon Black Interior\rDrywall Return Channel\r"
      "Dual-Wall Flush Fin\rFoam Filled Main Frame Sides, Head & Sash\rSteel Stiffener\r"
      "1/2 Vent Opening\rVent Left (XO)\rADA 1 White Cam Lock\rPainted Forest Green Regular Screen\r"
      "Clear Right Glass\r   LoE2 270 Neat\r   2.2mm\r"
      "Rain Left Glass\r   LoE2 270 No-Neat\r   Tempered Left Glass\r   3.0mm (Min. Strength)\r"
      "Argon\rBreather, NO Preserve\rPoint of Origin Label\rKitchen\rRush\r"
      "White Flat SD Grids - Lft \r   2 Bar Dn X 1 Bar Acr\r"
      "White Flat SD Grids - Rht \r   3 Bar Dn X 0 Bar Acr\r");
  // Word wrap puts commas between the phrases and closes the text with a full stop. The line end
  // stays after the coating and the tempering, in front of the comma.
  wrapWords();
  EXPECT_EQ(summary(line("3010", {{fopening, ""}, {ftempered, true}})),
            "NO WARRANTY, 3-3/8\" Frame, Clear Glass, LoE2 270 Neat\r, Tempered\r, 2.2mm, NO Preserve.");
}

TEST_F(OptionText, SentenceOfAWindow) {
  // This wording writes Bars whatever the count, gives the screen without its paint and leaves out
  // the comment Rush.
  EXPECT_EQ(sentence(line("3121", kFullSlider)),
            "Forest Green Exterior, Carbon Black Interior, Drywall Return Channel, Left Side Vent (XO),  "
            "1/2 Vent Openning, Dual-Wall Flush Fin, "
            "Flat Standard Grids - Left Side 2 Bars Down X 1 Bars Across, "
            "Flat Standard Grids - Right Side 3 Bars Down X 0 Bars Across, Regular Screen, "
            "ADA 1 White Cam Lock, Foam Filled Main Frame Sides, Head & Sash, "
            "Steel Interlock & Meeting Rail Stiffener, Argon Gas Filled Glass Units, NO Preserve, "
            "Breather Tube, LoE2 270 Neat, 2.2  ,  3.0 Rain Left Glass (No Neat), Tempered Left Glass, "
            "NO WARRANTY, Kitchen, Point Of Origin Label.");
}

TEST_F(OptionText, TheSentenceTakesOnlyTheWholeNoPaintCodesAsWritten) {
  Table& colours = desk.changeReference(rvcolors::table);
  // The codes are NO in small letters or single letters of it, so the test tells a comparison of
  // whole codes from a search within the no-paint codes.
  for (const auto& [code, name] : {std::pair{"N", "NIGHT sky"}, {"no", "nordic OAK"}, {"O", "Ochre"}}) {
    Row paint = colours.append();
    paint.set(rvcolors::fcolor, code);
    paint.set(rvcolors::fdesc, name);
    paint.set(rvcolors::fcolortype, "P");
  }
  // The codes sit in fixed pairs of characters: "N " is outside and "no" inside. Names are recased
  // word by word, so "nordic OAK" prints as Nordic Oak.
  const Row window = line("3010", {{faccy, "N no "}});
  EXPECT_TRUE(contains(sentence(window), "Night Sky Exterior, Nordic Oak Interior, ")) << sentence(window);
  EXPECT_FALSE(contains(document(window), "Night Sky")) << "the document takes a piece of NO for none";

  // Taken in pairs, these give --, NE, NO and two blanks, each of which means no paint on its
  // side.
  for (const char* codes : {"--NE", "NONO", "  NE"}) {
    const std::string text = sentence(with(window, {{faccy, codes}}));
    EXPECT_FALSE(contains(text, "Exterior") || contains(text, "Interior")) << codes << ": " << text;
  }
  EXPECT_TRUE(contains(sentence(with(window, {{faccy, "O N"}})), "Ochre Exterior, Night Sky Interior"));
}

TEST_F(OptionText, ASubUnitTakesSomeItemsFromItsLine) {
  Row mull =
      line("NMULL", {{forient, "O"}, {fautocad, "IG"}, {filt, true}, {fflattrim, "2"}, {fcolor, "BW"}});
  desk.addUnit(quote, mull, {"3010"});
  // As the last unit of a dark stack this one gets the support phrase. Coating, glass and paint
  // are its own, while the drawing and the flat trim are set on the line.
  const Row bottom = with(desk.addUnit(quote, mull, {"3010"}),
                          {{fcolor, "BW"}, {fopening, ""}, {flowe, "31N"}, {fglassty1, "GR"}, {faccy, "FG"}});
  // The pair tells the texts which line the unit belongs to, so that they can draw on both rows.
  const LineUnit unit{mull, bottom};
  EXPECT_EQ(document(unit),
            "AutoCAD Drawing, Euro Matte-Texture Black / White, L-Support 48.0000\", "
            "Bend Flat Trim 2 pcs X Qty, DuDazo Tempered, LoE3 366 Neat - LoE1 180, 2.2 Gray Tint Glass, "
            "NO Preserve.");
  EXPECT_EQ(plant(unit),
            R"( \ PAINT EXT Forest Green (Q-355) \ (BW) Texture Black/White \ L-Support 48.0000" \ )"
            R"( NO PRESERVE \ LE 366 Neat-180\ Bend Flat Trim 2 \  DuDazo Temp \ GRAY GLA \ )");
  EXPECT_EQ(summary(unit),
            "AutoCAD Drawing\r3-3/8\" Frame\rEuro Matte-Texture Black / White\rL-Support 48.0000\"\r"
            "Bend Flat Trim 2 pcs X Qty\rDuDazo Tempered\rGrey Tint Glass\r   LoE3 366 Neat - LoE1 180\r"
            "   2.2mm\r");
  EXPECT_EQ(sentence(unit),
            "AutoCAD Drawing, Euro Matte-Texture Black / White, Bend Flat Trim 2 pcs X Qty, DuDazo Tempered, "
            "366 Neat - 180, L-Support 48.0000\", 2.2 Grey Tint Glass.");
  // Read without a unit, the line names the supported unit by its number and keeps its own
  // coating, 270, where the unit has 31N.
  EXPECT_EQ(summary(mull),
            "AutoCAD Drawing\rNO WARRANTY\rEuro Matte-Texture Black / White\rOver/Under Orientation\r"
            "Even Distribution\rL-Support Unit #2\rBend Flat Trim 2 pcs X Qty\rDuDazo Tempered\r"
            "LoE2 270 Neat\rNO Preserve\r");
}

TEST_F(OptionText, AMullSaysHowItsUnitsShareItsWidth) {
  Row mull = line("NMULL", {{forient, "S"}, {fopening, "2"}});
  desk.addUnit(quote, mull, {"3221"});
  Row second = desk.addUnit(quote, mull, {"3010"});
  // Takes the part of the summary between the orientation phrase and the first coating, which is
  // where the widths are told. The summary is built anew on each call, so later changes to the
  // line or its units show up.
  const auto distribution = [&] {
    const std::string text = summary(mull);
    // 12 is the length of "Orientation" and its line end, 11 + 1.
    const size_t start = text.find("Orientation\r") + 12;
    return text.substr(start, text.find("LoE") - start);
  };
  EXPECT_EQ(distribution(), "Even Distribution\r");

  // A typed size is kept packed, in inches and sixteenths. It wins over the line's even or blank code, which
  // by itself would call these units evenly shared or say nothing of them.
  with(second, {{fbasecal, "C"}, {fhorsize, 30.08}});
  // 30.08 means 30 inches and 8 sixteenths, so the text says 30 1/2. The mark C in fbasecal is
  // what makes the size a typed one.
  EXPECT_EQ(distribution(), "Special Distribrution\r   30 1/2\" Width - Unit #2\r");
  with(mull, {{fopening, ""}});
  EXPECT_EQ(distribution(), "Special Distribrution\r   30 1/2\" Width - Unit #2\r");

  // An order from before the units kept their own mark has the special size on the line.
  with(second, {{fbasecal, ""}});
  with(mull, {{fopening, "S"}, {fspcsize, 12.25}, {fliteno, 1}});
  // The line's size is a plain decimal, unlike the packed size of a unit: 12.25 is 12 1/4. fliteno
  // picks the unit that is named.
  EXPECT_EQ(distribution(), "Special Distribrution\r   12 1/4\" Width - Unit #1\r");
}

/// What each text must hold. "!" in front means that it must not, and "" checks nothing.
struct Case {
  std::string model;
  Options options;
  // A case may stop early from here on: strings left out are empty and so are not checked. The
  // order is that of the calls in expect().
  std::string document;
  std::string plant;
  std::string summary;
  std::string sentence;
};

void expectPiece(const std::string& text, const std::string& piece) {
  // Must come before front(), which is undefined for an empty string.
  if (piece.empty()) return;
  const bool wanted = piece.front() != '!';
  EXPECT_EQ(contains(text, piece.substr(wanted ? 0 : 1)), wanted)
      << testing::PrintToString(piece) << " in " << testing::PrintToString(text);
}

class OptionCases : public OptionText {
 protected:
  // The case's options are set after the common ones and so replace them. Each case adds a line to
  // the one quote, so what a test sets on the header beforehand holds for all its cases.
  void expect(const std::vector<Case>& cases, const Options& common = {}) {
    for (const Case& one : cases) {
      const Row row = with(line(one.model, common), one.options);
      expectPiece(document(row), one.document);
      expectPiece(plant(row), one.plant);
      expectPiece(summary(row), one.summary);
      expectPiece(sentence(row), one.sentence);
    }
  }
};

// clang-format off
TEST_F(OptionCases, Grids) {
  // Four different counts show which field a text reads: 1 and 2 in the first set, 3 and 4 in the
  // second.
  const Options grid = {{fgrid, "C"}, {fvergrid1, 1}, {fhorgrid1, 2}, {fvergrid2, 3}, {fhorgrid2, 4}};
  // The placement alone does not fix the bar set: RP reads the second set, 3X4, on a 3121 but the
  // first, 1X2, on a 3842. On a 3132 LS and SE read the second set, and CS prints both in one
  // phrase. In fgnotch a semicolon parts the places and a line end closes a direction; the summary
  // prints V= and H= but skips X=.
  expect({
      {"3121", {{fsashgrid, "RP"}}, "Right Side 3 Bars Down X 4", "RP GRDS 3X4", "Rht \r   3 Bar", "Right Side 3 Bars"},
      {"3842", {{fsashgrid, "RP"}}, "Right Side 1 Bar Down X 2", "RP GRDS 1X2", "Rht \r   1 Bar", "Right Side 1 Bars"},
      {"3132", {{fsashgrid, "LS"}}, "Left Side 3 Bars", "LP GRDS 3X4", "Lft \r   3 Bar", "Left Side 3 Bars"},
      {"3132", {{fsashgrid, "SE"}}, "Sash Ends 3 Bars", "SE GRDS 3X4", "Sash \r   3 Bar", "Sash Ends 3 Bars"},
      {"3132", {{fsashgrid, "CS"}}, "2 Bars Across and Sash Ends 3", "CP GRDS 1X2 SE GRDS3X4",
       "Acr\rContour  Grids - Sash", "2 Bars Across and Sash Ends 3"},
      {"3842", {{fsashgrid, "PE"}}, "!Grids", "!CONT", "!Grids", "!Grids"},
      // The sentence reads a None that still has a pattern and a placement, which choosing None clears.
      {"3221", {{fsashgrid, "TB"}, {fgrid, "N"}, {fgridpattn, "SD"}}, "!Grids", "!GRDS", "!Grids",
       "Standard Grids - Top 1 Bars Down X 2 Bars Across, Standard Grids - Bottom 3 Bars Down X 4 Bars Across"},
      {"3221", {{fsashgrid, ""}, {fgrid, "N"}, {fgridpattn, ""}}, "!Grids", "!GRDS", "!Grids", "!Grids"},
      {"3221", {{fsashgrid, "TP"}, {fgrid, "L"}, {fgridhght, 9.5}}, "!Grid",
       R"(SDL Grids TP GRDS 1X2 \ 9 1/2" Grid Height)", "!Grid", "!Grid"},
      {"3121", {{fsashgrid, "LR"}, {fgrid, "D"}, {fgridpattn, "PR"}}, "Prairie Grids  - Right Side,", "",
       "PR Grids - Lft\rPR Grids - Rht\r", "Prairie Grids - Right Side,"},
      {"3221", {{fsashgrid, "TB"}, {fgridpattn, "DI"}}, "", R"( CONT DI TP \  CONT DI BP GRDS \ )"},
      {"IGU", {{fsashgrid, "CM"}, {fgnotch, "V=10.5000;21.0000\rH=15.2500\r"}},
       "Custom Color Contour Bar  Grids 1 Bar Down X 2 Bars Across Vert= 10.5000, 21.0000 Horz= 15.2500", "!CONT",
       "Grids\r   1 Bar Dn X 2 Bar Acr\r   V= 10.5000, 21.0000\r   H= 15.2500\r",
       "Grids 1 Bars Down X 2 Bars Across Vert= 10.5000, 21.0000\r   Horz= 15.2500"},
      {"IGU", {{fsashgrid, "CM"}, {fgnotch, "V=;10.5; 21\r"}}, "", "", "Acr\r   V= , 10.5, 21\r"},
      {"IGU", {{fsashgrid, "CM"}, {fgnotch, "X=1\rH=15.25\r"}}, "", "", "Acr\r   H= 15.25\r"},
      {"IGU", {{fsashgrid, "CM"}, {fgnotch, ""}}, "", "", "Acr\r   \r"},
      {"3010", {{fsashgrid, "PT"}, {fgrid, "X"}, {fgridcode, ""}}, "", "", "!Grids"},
      {"3010", {{fsashgrid, "PT"}, {fgrid, "D"}}, "", "", "!Grids"},
  }, grid);
  // Counting in boxes reaches two of the four wordings. With 1 bar down and none across, the
  // document gives 1 box down and 2 across, each being the bars of the other direction plus one,
  // while the summary writes 0 for the direction without bars. The plant and the sentence still
  // count bars, 1X0.
  desk.session.preferences().ggridcallout = 2;
  expect({{"3010", {{fsashgrid, "PT"}, {fhorgrid1, 0}}, "1 Box Down X 2 Boxes Across", " CONT 1X0",
           "0 Box Dn X 2 Box Acr", "1 Bars Down X 0 Bars Across"}}, grid);
}

// The usual bars of the border patterns: PR 1 down and 2 across on a side panel or sash, DP 2 and 4.
TEST_F(OptionText, GridsCountTheBarSetThatTheGridEntryFills) {
  struct Case {
    std::string model;
    std::string placement;
    std::string pattern;
    // True where the entry fills fvergrid1 and fhorgrid1, false where it fills the second pair.
    bool firstSet;
    std::string document;
    std::string plant;
  };
  const Case cases[] = {
      {"3121", "RP", "PR", false, " - Right Side 1 Bar Down X 2 Bars Across", "RP GRDS 1X2 \\ "},
      {"3842", "RP", "DP", true, " - Right Side 2 Bars Down X 4 Bars Across", "RP GRDS 2X4 \\ "},
      {"3842", "LP", "PR", true, " - Left Side 1 Bar Down X 2 Bars Across", "LP GRDS 1X2 \\ "},
      {"3132", "LS", "DP", false, " - Left Side 2 Bars Down X 4 Bars Across", "LP GRDS 2X4 \\ "},
      {"3132", "RS", "PR", false, " - Right Side 1 Bar Down X 2 Bars Across", "RP GRDS 1X2 \\ "},
      {"3132", "SE", "DP", false, " - Sash Ends 2 Bars Down X 4 Bars Across", "SE GRDS 2X4 \\ "},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.model + " " + one.placement);
    Row unit = line(one.model, {{fgrid, "C"}, {fgridpattn, one.pattern}, {fsashgrid, one.placement}});
    // The counts start at 0, so that the numbers in the texts can come from comcalcgrids() alone.
    for (const IntegerField& bars : {fvergrid1, fhorgrid1, fvergrid2, fhorgrid2}) unit.set(bars, 0);
    comcalcgrids(unit);
    // The set that the entry leaves empty would print no bars.
    EXPECT_EQ(unit[one.firstSet ? fvergrid2 : fvergrid1] + unit[one.firstSet ? fhorgrid2 : fhorgrid1], 0);
    // The texts must read the pair that was filled. For a 3842 at RP with pattern DP the first
    // pair becomes 2 and 4, so 2X4 is printed; the second pair is still 0 and 0.
    EXPECT_TRUE(contains(document(unit), one.document)) << document(unit);
    EXPECT_TRUE(contains(plant(unit), one.plant)) << plant(unit);
  }
}

TEST_F(OptionCases, GlassAndCoatings) {
  // Coating codes come with and without the closing N: 31 gives 366 and 180 without the word Neat.
  // NO as a coating silences the gas phrases too, although fargon is on. The tempered second lite
  // of a 3132 is named by the sentence as vent glass, while the other three texts wait for a sash
  // code such as LS.
  expect({
      {"3221", {{fglassty1, "LM"}, {fglassty2, "84"}}, "2.2 Laminate Top Glass,  2.2 Valtis Btm Glass",
       R"(LAM TP GLA \ i89 BP GLA)", "Clear Lam Top Glass", "2.2 Clear Laminate Top Glass"},
      {"3121", {{fglassty1, "L9"}, {fglassty2, "AZ"}}, "Azulite Tint Right Glass", "LAM09 LP GLA",
       "Azurlite Right Glass", "Laminate 090 Left Glass"},
      {"3132", {{fglassty2, "CR"}, {fgltmprd2, true}, {fsashtmprd, "LS"}},
       "Crosss Reed Vent Glass (No Neat), Tempered Left Sash Glass", R"(CRSS RD SE GLA \  TMPRD LS)",
       "   Tempered Left Sash\r", "Tempered Vent Glass"},
      {"3132", {{fgltmprd2, true}}, "!Tempered", "!TMPRD", "!Tempered", "Tempered Vent Glass"},
      {"3010", {{flowe, "240"}}, "LoE3 340", "LE 340", "LoE3 340", "LoE3 340"},
      {"3010", {{flowe, "31"}}, "LoE3 366  - LoE1 180", R"(LE 366-180\ )", "LoE3 366 - LoE1 180", ", 366 - 180"},
      {"3010", {{flowe, "NO"}, {fargon, true}}, "!Glass Units", "! AG", "!Argon", "!Argon"},
      // With no strength code the sentence still names the lite: a blank thickness in front would hide it.
      {"3010", {{fglstr, ""}, {fglassty1, "BR"}}, ", Bronze Glass", "", "!mm", ", Bronze Glass"},
      {"3010", {{fig_lites, 3}, {flowe, "3C1N"}, {fglovride1, "3S"}, {fglstr1, "3S"}},
       "Triple Glaze Glass:, 366 Neat - None - 180, Triple Glaze Sound Pkg:, 3.0mm - 3.0mm - 5.7mm, L-Support",
       "", "Triple Glaze IGU's Low-E\r366 Neat - None - 180\r", "!3.S"},
  });
}

TEST_F(OptionCases, GlassPackages) {
  // The gas becomes part of the package phrase: R4 without a gas ends at its coatings, and SS1
  // with krypton in place of argon names that gas.
  expect({
      {"3221", {{fpackname, "P1N"}, {flowe, "P1N"}, {fig_lites, 3}, {fglassty1, "81"}, {fglassty2, "81"},
                {flowe1, "366"}},
       "Valtis Glass Package Bottom IGU: ( Neat / Preserve / Triple Glaze IGU's / LoE 366 / 180 / Valtis / "
       "Argon Gas Filled  / Endur-IG Spacer ), Dual Glaze Top  IGU ( Argon Gas Filled / Endur-IG Spacer )", "",
       "Valtis Glass Package Bottom IGU:\r   Neat /  Preserve\r   Dual Glaze IGU's\r   Argon Gas Filled\r",
       "Valtis Performance Package,    Neat / Preserve,    Triple Glaze IGU's,"},
      {"3010", {{fpackname, "SS1"}, {flowe, "SS1"}, {fppackage, true}, {fgltmprd1, true}, {fargon, false},
                {fkargon, true}},
       "Zadav Eruviv Package: ( Preserve / Foam Filled Frame / LoE 180 / LoE i89 / Krypton Gas Filled ), "
       "Tempered Glass, NO WARRANTY.", "", "   LoE 180 / LoE i89\r   Kryton Gas Filled\r", "   Krypton Gas Filled"},
      {"3010", {{fpackname, "R4"}, {fargon, false}}, "R4 Package: ( Preserve / LoE 366 / LoE i89 ),", "",
       "R4 Package:\r   Preserve\r", "R4 Package,    Preserve,    LoE 366 / LoE i89, "},
  }, {{fpreserve, true}, {fargon, true}});
}

TEST_F(OptionCases, FramesHardwareAndScreens) {
  // The boxing flag is read from the order header, so it has to be set before the texts are; the
  // wood corner phrases below go with boxing.
  quote.header().set(fbox, true);
  // The limit for on-site glazing lies between 119.5, which gives no phrase, and 119.51, which
  // does. Sizes are written in two ways: the leg 12.5 as 12 1/2, but the wood buck depth 3.5 as
  // 3.08, inches and sixteenths. With both lock types set, the sentence names the cam lock and the
  // other three texts the auto lock.
  expect({
      // The summary searches its model lists as text, so a model "2" is in the 6000 series' list there; the
      // printed order takes whole series only, and "2" is of none.
      {"3010", {{fmodelno, "2"}}, "!\" Frame", "", "4\" Frame", ""},
      {"3842", {{fhormfsize, 119.5}}, "!ON-SITE", "!ON-SITE", "!ON-SITE", "!ON-SITE"},
      {"3842", {{fhormfsize, 119.51}}, "ON-SITE GLAZING & SETUP", "ON-SITE GLAZING \\", "GLAZE/SETUP", "& SETUP"},
      {"3010", {{ffoam, "N"}}, "Wood Corners", "WOOD CORNERS", "!Foam", "!Foam"},
      {"3010", {{fsflange, "R"}, {fkframe, true}}, "1\" Setback", "K-FRAME  \\", "!Wood Corners", "1\" Setback"},
      {"3BAY", {{fbaydegree, 5}}, ",  5 Degee Flanker Angle", " 5 DEG \\ \r", "\r 5 Deg Angle", "!Wood Corners"},
      {"3010TRA", {{fventopn, "R"}, {fvershelf, 12.5}, {fwoodbuck, "O"}, {fwbdepth, 3.5}},
       "12 1/2\" Short Leg, 3.08 inch Oak Wood Buck", "!LONG LEG", "Right Long Leg", "12 1/2 Short Leg"},
      {"6821", {{fkeylock, true}, {flckclr, "NI"}}, "Multi-2-Point - Keyed, Nickel-Brushed Handle",
       "MPT-2 KEYED \\ NICKEL", "!Handle", "Multi-2-Point Lock - Keyed"},
      {"3121", {{flcktyp, "CM1"}, {flcktyp1, "AT2"}, {flckclr, "BK"}, {fadalck, true}}, ", 2 Black Auto Locks",
       "\\ 2 Black AT LKS", "\r2 Black Auto Locks", "ADA 1 Black Cam Lock"},
      {"3121", {{flock, true}}, "Multi-Pont Locks", "1  AT LK", "Multi-Point Locks", "1  Auto Locks"},
      {"3411", {{fcatyp, "SH1"}, {fcaclr, "CH"}, {faccy, "--LO"}, {fventopn, "R"}, {fhardware, true}},
       "Crank Chrome Hdwr, Adobe Screen Frame", R"(R-HINGE \ EGRESS HINGE)", "Adobe Screen Frame", "Crank Chrome Hdwr"},
      {"3411", {{fcatyp, "LH1"}, {fcaclr, "WH"}, {faccy, "FG--"}, {fscreenclr, "KS"}, {fscreen, "S"}},
       "Locking Hdwr, Black Screen Frame", R"(\ , Regular Screen \ LOCK WH HDWR)", "Frame\rRegular Screen",
       "Locking White Hdwr"},
      {"4622", {{fscreen, "1"}}, "Regular Half Screen-Boxed", "BOX HALF REG SCRN", "Half Screen-Boxed", "Half Screen-Boxed"},
      {"3121", {{fscreen, "N"}, {fopening, ""}}, "No Screen", R"(NO SCREEN \ WOOD CORNERS \ NO SCREEN)", "No Screen",
       "No Screen"},
      {"3121", {}, "No Screen", "NO SCREEN", "Regular Screen", "Regular Screen"},
      // Codes in small letters: lists are searched blind to case, a code named alone is taken as stored.
      {"3010", {{fblind, "w"}, {fblindhnd, "L"}}, "White Interior Blinds-Hdwr Left", "!Blinds",
       "White Interior Blinds-Hdwr Left", "!Blinds"},
      {"3010", {{forientn, "g"}}, "Wood Corners", "WOOD CORNERS", "!Wood Corners", "Wood Corners"},
      {"3010", {{fsflange, "t"}, {frfin, "S"}}, "Remove Flush Fin", "!RIP FIN", "Rip Flush Fin",
       "!Remove Flush Fin"},
      // The summary's list of flush fins is written "T~S".
      {"3010", {{fsflange, "~"}, {frfin, "S"}}, "", "", "Rip Flush Fin", "!Remove Flush Fin"},
  });
}

TEST_F(OptionCases, TheSummaryNamesEachLiteAndWhatIsFittedToIt) {
  // The first two strings are empty in each case, so only the summary is checked. On a 6832 with
  // its second lite tempered, strength 30 is told for each sash. Strength 00 prints as Special. On
  // the garden window with two lites the triple coating stands under the first named lite alone.
  expect({
      {"6832", {{fgltmprd2, true}, {fsashtmprd, "LS"}, {fglstr2, "30"}}, "", "",
       "Clear Sash Glass\r   LoE2 270 Neat\r   Tempered Sash Glass\r   3.0mm Left Sash\r   3.0mm Right Sash\r"},
      {"6832", {{fsashtmprd, "RP"}, {fglstr2, "30"}}, "", "", "!3.0mm"},
      {"3010", {{fglstr, "00"}, {fglstr1, "30"}}, "", "", "Clear Glass\r   LoE2 270 Neat\r   Special mm Glass\r"},
      {"3010", {{fline, "GRDN3"}, {flowe, "DLE"}, {fglassty1, "XX"}}, "", "", "Vent Opening\r   Dual Low-E\r   2.2mm\r"},
      {"3121", {{fline, "GRDN3"}, {flowe, "TLE"}, {fventopn, "R"}}, "", "",
       "Clear Left Glass\r   Triple Low-E\r   2.2mm\rClear Right Glass\r   2.2mm\r"},
      {"3010", {{fglovride1, "TS"}, {ffoam, "M"}, {fglassty1, "84"}}, "", "",
       "Sound Glass Package\r   5/32\" over 3/16\" IGU's\r"},
      {"3121", {{fventopn, "L"}, {fglassty2, "84"}}, "", "", "\rValtis Lft Glass\r"},
      {"3010", {{fvcb, "QQ"}, {fvcbqty, 4}}, "", "", "Vinyl Clad Brickmold\r   4 Pcs QQ\r"},
      {"3121", {{faccy, "FGFG"}, {fscreenclr, "FG"}, {fscreen, "F"}}, "", "", "\rPainted Forest Green Regular Full Screen\r"},
      {"3411", {{fcatyp, "SH1"}, {fcaclr, "CH"}, {faccy, "FGFG"}, {fscreenclr, "FG"}}, "", "",
       "\rCrank Hdwr\rForest Green Screen Frame\r"},
      {"3821", {{flckclr, "BZ"}}, "", "", "\rStnd Lock - No Key\rBronze Oil Rubbed Handle\r"},
      {"6821", {{flckclr, "BZ"}}, "", "", "!Handle"},
  });
}

TEST_F(OptionCases, ColourMatchedLocksTakeTheFrameColour) {
  Table& colours = desk.changeReference(rvcolors::table);
  Row brown = colours.append();
  brown.set(rvcolors::fcolor, "BR");
  brown.set(rvcolors::fdesc, "Brown");
  // Renaming AD shows where the name comes from: the lock on an mA frame reads Desert Adobe, so it
  // is looked up under AD and recased.
  colours.find(rvcolors::FCOLOR, "AD")->set(rvcolors::fdesc, "DESERT ADOBE");
  const Options camLock = {{flcktyp, "CM1"}, {flckclr, "CO"}};
  // With CO as the lock's colour the frame decides. BR and bW give White, although BR has a row of
  // its own here; QQ shows as the code itself. A lock colour XX names nothing and leaves a blank
  // in its place.
  expect({
      {"3121", {{fcolor, "BR"}}, "", "", "\r1 White Cam Lock\r"},
      {"3121", {{fcolor, "bW"}}, "", "", "\r1 White Cam Lock\r"},
      {"3121", {{fcolor, "mA"}}, "", "", "\r1 Desert Adobe Cam Lock\r"},
      {"3121", {{fcolor, "QQ"}}, "", "", "\r1 QQ Cam Lock\r"},
      {"3121", {{flckclr, "XX"}}, "", "", "\r1  Cam Lock\r"},
      {"3BAY", {{fcables, true}, {fshelf, true}}, "", "", "\rCables\r, Shelf\r"},
  }, camLock);
}

TEST_F(OptionCases, SomeDealersHaveItemsOfTheirOwn) {
  const Options options = {{fpackname, "XV2"}, {fcolor, "BK"}};
  // With no lists set, the package and the plunger are not named, while the sentence has its
  // support.
  expect({{"3121", options, "!Advanced", "!PLUNGER", "!Plunger", "L-Support"}});
  // The lists work in different directions: a listed dealer gains the package and the plunger but
  // loses the support on a 3121, keeping it on a 6121.
  for (const char* list : {"gxvpackagedealers", "gwindowplungerdealers", "glsupportdealers"}) {
    desk.session.settings().set(list, "DEMO");
  }
  expect({{"3121", options, "Advanced Package", "WIN PLUNGER", "ADVANCED PACKAGE", "!L-Support"},
          {"6121", options, "L-Support", "L-Support", "Window Plunger", "L-Support"}});
  // The plunger goes by the order's dealer, whoever is logged in.
  quote.header().set(fdealerno, "EXEMPT");
  // Changing the order's dealer removes the plunger and leaves the rest as it was, so the package
  // and support lists are not matched with the dealer on the header.
  expect({{"3121", options, "Advanced Package", "!PLUNGER", "!Plunger", "!L-Support"}});
}

TEST_F(OptionCases, TheSentenceComparesACodeNamedAloneAsStored) {
  quote.header().set(fbox, true);
  expect({
      // A remove-fin code in small letters is neither T nor S, so the boxed unit still gets its corners; the
      // summary finds it in its list "TS".
      {"3010", {{frfin, "t"}}, "", "", "!Wood Corners", "Wood Corners"},
      // Triple glazing of the 3000 or 6000 series needs its L-support; a product line in small letters is
      // neither.
      {"3010", {{fline, "QARN3"}, {fig_lites, 3}, {fhormfsize, 48}}, "", "", "", "L-Support 48.0000\""},
      {"3010", {{fline, "qarn3"}, {fig_lites, 3}, {fhormfsize, 48}}, "", "", "", "!L-Support"},
      // An inside paint "ma" is not the mahogany grain MA: no screen frame follows the crank hardware.
      {"3411", {{fcatyp, "SH1"}, {fcaclr, "CH"}, {faccy, "--ma"}}, "", "", "", "!Screen Frame"},
  });
}

// XTLE has TLE inside a longer code and still counts as the triple coating, so the code is
// searched for and need not be the whole value.
TEST_F(OptionCases, AGardenWindowsCoatingIsReadAsStoredInPrintAndAtThePlant) {
  // The printed and plant wordings compare coating codes letter for letter, and so does the summary.
  expect({
      {"3010", {{fline, "GRDN3"}, {flowe, "DLE"}}, "Dual Low-E", "Dual Low-E", "Dual Low-E"},
      {"3010", {{fline, "GRDN3"}, {flowe, "XTLE"}}, "Triple Low-E", "Triple Low-E", "Triple Low-E"},
      {"3010", {{fline, "GRDN3"}, {flowe, "dle"}}, "!Low-E", "!Low-E", "!Low-E"},
      {"3010", {{fline, "GRDN3"}, {flowe, "tle"}}, "!Low-E", "!Low-E", "!Low-E"},
  });
}

TEST_F(OptionCases, TheScreenReadsAGardenWindowsCoatingLetterForLetter) {
  // Beside the drawing too a coating code is compared with its letter case: "dle" and "tle" are neither the
  // dual nor the triple coating of a garden window.
  expect({
      {"3010", {{fline, "GRDN3"}, {flowe, "DLE"}}, "", "", "Dual Low-E", "Dual Low-E"},
      {"3010", {{fline, "GRDN3"}, {flowe, "XTLE"}}, "", "", "Triple Low-E", "Triple Low-E"},
      {"3010", {{fline, "GRDN3"}, {flowe, "dle"}}, "", "", "!Low-E", "!Low-E"},
      {"3010", {{fline, "GRDN3"}, {flowe, "tle"}}, "", "", "!Low-E", "!Low-E"},
  });
}

// A size of 120 is over the on-site glazing limit of 119.5, so the model number alone keeps the
// phrase away.
TEST_F(OptionCases, TheSentenceKnowsAFourPanelDoorByTheStartOfItsModel) {
  // "842 " stands inside the list of the four-panel doors, but no such door's number begins a model "842".
  expect({{"3010", {{fmodelno, "842"}, {fhormfsize, 120}}, "", "", "", "!ON-SITE"}});
}

// The second lite is tempered in each case, so a missing phrase cannot come from untempered glass.
TEST_F(OptionCases, OnlyTheNamedSashCodesTemperOneSashOfASlider) {
  // LS, RS and SE (or CS) name the tempered sashes; a piece of one of them, or one in small letters, names
  // none, and the vent lite gets no tempering phrase.
  expect({
      {"3132", {{fsashtmprd, "S"}}, "", "", "!Tempered"},
      {"3132", {{fsashtmprd, "E"}}, "", "", "!Tempered"},
      {"3132", {{fsashtmprd, "ls"}}, "", "", "!Tempered"},
  }, {{fgltmprd2, true}});
}
// clang-format on

// The summary finds the dealers' own series in its list in any letter case; the sentence asks that the line
// begins with it as written.
TEST_F(OptionText, TheLSupportDealersGetTheItemOnlyOnTheLineOfTheirOwnSeries) {
  desk.session.settings().set("glsupportdealers", "DEMO");
  // BK is a dark frame colour and 48 is over the 36 above which the support is given, so the
  // product line is what decides.
  const Options darkAndWide = {{fcolor, "BK"}, {fhormfsize, 48}};
  const struct {
    const char* productLine;
    bool inSummary, inSentence;
  } cases[] = {
      {"QARN6", true, true},  {"qarn6", true, false}, {"QARN1", false, false}, {"QARN3", false, false},
      {"QARN", false, false}, {"ARN6", false, false}, {"", false, false},
  };
  for (const auto& test : cases) {
    const Row row = with(line("6121", darkAndWide), {{fline, test.productLine}});
    EXPECT_EQ(contains(summary(row), "L-Support 48.0000\""), test.inSummary) << test.productLine;
    EXPECT_EQ(contains(sentence(row), "L-Support 48.0000\""), test.inSentence) << test.productLine;
  }
}

TEST_F(OptionText, ThePrintedLSupportDealersTakeTheirSeriesAsStored) {
  desk.session.settings().set("glsupportdealers", "DEMO");
  const Options darkAndWide = {{fcolor, "BK"}, {fhormfsize, 48}};
  EXPECT_TRUE(contains(document(with(line("6121", darkAndWide), {{fline, "QARN6"}})), "L-Support 48.0000\""));
  // "qarn6" is not the product line QARN6 on paper.
  EXPECT_FALSE(contains(document(with(line("6121", darkAndWide), {{fline, "qarn6"}})), "L-Support"));
}

TEST_F(OptionText, ThePlantsLSupportDealersTakeTheirSeriesAsStored) {
  desk.session.settings().set("glsupportdealers", "DEMO");
  const Options darkAndWide = {{fcolor, "BK"}, {fhormfsize, 48}};
  EXPECT_TRUE(
      contains(plant(with(line("6121", darkAndWide), {{fline, "QARN6"}})), R"(L-Support 48.0000" \ )"));
  EXPECT_FALSE(contains(plant(with(line("6121", darkAndWide), {{fline, "qarn6"}})), "L-Support"));
}

TEST_F(OptionText, AnUndescribedLiteOfPatternedGlassPrintsOnlyItsStrength) {
  // Neither over nor beside: the glass is described as one lite, and the second has only its strength.
  const Row window = line("3010", {{forientn, ""},
                                   {fglass, 2},
                                   {fwindows, 1},
                                   {fglassty1, "CL"},
                                   {fglassty2, "RN"},
                                   {fglstr1, "22"},
                                   {fglstr2, "30"},
                                   {fgltmprd1, false},
                                   {fgltmprd2, false},
                                   {ftempered, false},
                                   {ffrost, ""},
                                   {fpreserve, false}});
  const std::string text = document(window);
  EXPECT_TRUE(contains(text, "2.2 Clear Glass,  3.0  , NO Preserve")) << testing::PrintToString(text);
  EXPECT_FALSE(contains(text, "(No Neat)")) << testing::PrintToString(text);
  // The one-sentence text writes the blank slot once its strength stands in front, "(No Neat)" and all.
  EXPECT_TRUE(contains(sentence(window), ",  3.0   (No Neat)")) << testing::PrintToString(sentence(window));
}

TEST_F(OptionText, RatingsKeepTheirPlaces) {
  const LineUnit row = line("3010");
  option_text::Description text(option_text::Wording::Summary, quote, row);
  // Without a uValue nothing is written, not even an empty line, so the expected text holds two
  // lines for three calls.
  option_text::addRating(text, {.solarHeatGain = 0.25});
  option_text::addRating(text, {.uValue = 0.28, .solarHeatGain = 0.25, .visibleLight = 0.51});
  option_text::addRating(text, {.uValue = 1.2, .visibleLight = 0.51});
  // A leading 0 is dropped, so 0.28 prints as .28. A missing middle value leaves the three blanks
  // on either side of it, hence six between UV=1.2 and VL=.51.
  EXPECT_EQ(text.written(), "UV=.28   SHG=.25   VL=.51\rUV=1.2      VL=.51\r");
}

TEST_F(OptionText, EachUnitShowsItsOwnRatingButATBarLineShowsItsWorstUnit) {
  // The rating table starts empty, so the two rate() calls below supply the ratings that the texts
  // can find.
  Table& ratings = desk.emptyTable(kxnfrc::table);
  // Cuts from UV= up to the line end, and gives an empty string when the text holds no rating.
  const auto rating = [](const std::string& text) {
    const size_t start = text.find("UV=");
    return start == std::string::npos ? "" : text.substr(start, text.find('\r', start) - start);
  };

  Row mull = line("NMULL");
  const Row left = glazed(desk.addUnit(quote, mull, {"3010"}));
  const Row right = glazed(desk.addUnit(quote, mull, {"3121"}));
  // The right unit has the higher figures, .31 against .28 and .27 against .25, so the line's text
  // below tells which unit was chosen.
  rate(desk, ratings, left, 0.28, 0.25);
  rate(desk, ratings, right, 0.31, 0.27);
  EXPECT_EQ(rating(summary({mull, left})), "UV=.28   SHG=.25   ");
  EXPECT_EQ(rating(summary({mull, right})), "UV=.31   SHG=.27   ");
  EXPECT_EQ(rating(summary(mull)), "");

  // The flag moves the rating from the units to the line: the line now shows the right unit's
  // figures, and the left unit shows none.
  mull.set(ftbar, true);
  EXPECT_EQ(rating(summary(mull)), "UV=.31   SHG=.27   ");
  EXPECT_EQ(rating(summary({mull, left})), "");
}

TEST_F(OptionText, TheSummaryNamesTheGridsOfAUnitWithABlankGridType) {
  // A blank type is still one of the grid types beside the drawing; it has no words of its own, so the
  // pattern leads the phrase.
  const Row slider = line("3121", kFullSlider);
  // with() writes into slider itself, so the type stays blank and the second call, in the failure
  // message, reads the same row.
  EXPECT_TRUE(contains(summary(with(slider, {{fgrid, ""}})), "SD Grids - Lft \r   2 Bar Dn X 1 Bar Acr\r"))
      << testing::PrintToString(summary(with(slider, {{fgrid, ""}})));
}

TEST_F(OptionText, BarsMeasuredByHandAreNamedOnlyOnAModelThatHoldsIguInCapitals) {
  // The model holds IGU but does not begin with it, so the bars are contour ones and not in a colour.
  Row glass =
      line("IGU", {{fgrid, "C"}, {fsashgrid, "CM"}, {fvergrid1, 1}, {fhorgrid1, 2}, {fgnotch, "V=1;2\r"}});
  // The model is changed after the line is made, so the placement, bars and notches of a glass
  // unit remain and the number alone is tested.
  glass.set(fmodelno, "XIGU");
  EXPECT_TRUE(contains(summary(glass), "Contour  Grids\r   1 Bar Dn X 2 Bar Acr\r   V= 1, 2\r"))
      << summary(glass);
  EXPECT_TRUE(contains(sentence(glass), "Contour  Grids 1 Bars Down X 2 Bars Across Vert= 1, 2"))
      << sentence(glass);

  // In small letters it is no glass unit, and a hand-measured placement names no lites there.
  glass.set(fmodelno, "xigu");
  // The bars and notches are still set; the letter case of the model is enough to lose the phrase.
  EXPECT_FALSE(contains(summary(glass), "Grids")) << testing::PrintToString(summary(glass));
  EXPECT_FALSE(contains(sentence(glass), "Grids")) << sentence(glass);
}

}  // namespace
}  // namespace rvde
