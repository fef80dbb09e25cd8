// The rules behind single phrases, each worked out from the codes by hand.

#include "option_text/brickmold_and_box.h"
#include "platform/base/text.h"
#include "session/settings.h"
#include "text_desk.h"

namespace rvde {
namespace {

// Counts occurrences that do not overlap: after a hit the search goes on past the whole piece, so
// "aa" is found once in "aaa". The piece must not be empty, or the position would never move on.
int timesIn(const std::string& text, const std::string& piece) {
  int times = 0;
  size_t at = text.find(piece);
  while (at != std::string::npos) {
    ++times;
    at = text.find(piece, at + piece.size());
  }
  return times;
}

/// Pieces that the document or the plant's text must hold, or with "!" in front must not.
struct Expected {
  std::string model;
  Options options;
  std::vector<std::string> document;
  std::vector<std::string> plant = {};
};

// Each case gets a new line on the same quote, and the lines stay there, so a case must not depend
// on how many the quote holds.
class PhraseRules : public OptionText {
 protected:
  // The common options are set first and the case's own after them, so the case wins where both
  // name a field: with fvergrid1 2 in common and 1 in the case, the text says 1 Bar Down.
  void expect(const std::vector<Expected>& cases, const Options& common = {}) {
    for (const Expected& one : cases) {
      const Row row = with(line(one.model, common), one.options);
      check(document(row), one.document);
      check(plant(row), one.plant);
    }
  }

  static void check(const std::string& text, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
      // For "!Grid" wanted is false and "Grid" is searched for; without the mark the whole piece
      // is. A piece needs at least one character, since front() of an empty string is undefined.
      const bool wanted = piece.front() != '!';
      EXPECT_EQ(contains(text, piece.substr(wanted ? 0 : 1)), wanted)
          << testing::PrintToString(piece) << " in " << testing::PrintToString(text);
    }
  }
};

TEST_F(OptionText, AMullGapWithNothingToSayIsTheNoticeAlone) {
  // A work order is used instead of the fixture's quote: on a quote the comment Rush stands in
  // front of the notice, on this kind of order it is left out.
  OpenOrder& workOrder = desk.newOrder(OrderKind::WorkOrder);
  const Row mull = with(desk.addLine(workOrder, {"ADDMULL"}), {{fspcsize, 0.5}, {fqcomment, "Rush"}});
  EXPECT_EQ(
      comwinoptl(workOrder, mull),
      "\r\rThe mull gap for 3000 series windows has changed from .125 to .500 Effective Sept 2019\r\r"
      "Allow for an ADDMULL gap between the mulled items as shown below: (Click here for help)\r\r"
      "  1000 Series  1/2\"\r  3000 Series  1/2\"  **NEW**  Effective  Sept  2019\r  4000 Series  1/2\"\r\r"
      "The net size of each mulled item and the ADDMULL gap should equal the desired net size for your "
      "entire window opening.\r\r");
  // With no comment in fcomment and no items to join, the plant's text stays empty in spite of the
  // gap size.
  EXPECT_EQ(comwinopts(workOrder, mull), "");
}

TEST_F(OptionText, PartsOfASpecialNameSayNothing) {
  // These are pieces of the full names FLATTRIM and BX/SHIP. They do not print as ordinary windows
  // either: even the comment Hall is dropped.
  for (const char* model : {"FLAT", "TRIM", "BX"}) {
    EXPECT_EQ(plant(line("BX/SHIP", {{fmodelno, model}, {fcomment, "Hall"}})), "") << model;
  }
  const Row lite =
      line("IGU", {{fmodelno, "LIT"}, {fglassty1, "GR"}, {fglstr, "31"}, {fglstr1, ""}, {flowe, "180"}});
  EXPECT_EQ(plant(lite), R"(GRAY GLA \ 3.1mm \ LE 180 \ )");
  EXPECT_EQ(document(lite), "Gray Tint Glass, 3.1mm, LoE 180");
}

TEST_F(OptionText, AWindowWithNoOptionsStillNamesItsMeasureAndFilm) {
  // The row is built from the layout of a quote line, not from the line's values, so the text
  // shows what is left when just these four fields are set. Measure Type stays, with nothing after
  // it.
  const Row window =
      with(Row(line("3010").layout()), {{fmodelno, "3010"}, {fwindows, 1}, {fglass, 1}, {fwarranty, true}});
  EXPECT_EQ(plant(window), R"( \  NO PRESERVE \ )");
  EXPECT_EQ(document(window),
            "3-3/8\" Frame, Measure Type: , Dual Glaze IGU's ( Endur-IG Spacer ), NO Preserve.");
}

TEST_F(OptionText, ADoorWithNothingSetHasNoText) {
  const Row door = line("7910", {{faccy, ""},
                                 {fglselect1, ""},
                                 {forientn, ""},
                                 {foperate, 0},
                                 {fbayjamb, 0},
                                 {fbrickclr, ""},
                                 {fcomment, ""},
                                 {fqcomment, ""}});
  EXPECT_EQ(document(door), "");
  // A jamb depth is packed as inches and sixteenths: 6.09 is 6 inches and 9 sixteenths, printed
  // 6-9/16. The brick mold code XX, unlike a blank, names the standard one.
  EXPECT_EQ(document(with(door, {{fbrickclr, "XX"}, {fbayjamb, 6.09}})),
            "6-9/16\" inch Jamb, Standard Brick Mold");
}

// clang-format off
TEST_F(PhraseRules, GridPhrases) {
  // The two bar sets differ, 2 by 1 and 3 by 2, so the text shows which set a placement reads.
  // fvergrid counts the bars down and fhorgrid those across.
  const Options flat = {{fgrid, "F"}, {fgridcode, ""}, {fgridpattn, ""}, {fgridclr, "WH"}, {fgridhght, 0},
                        {fvergrid1, 2}, {fhorgrid1, 1}, {fvergrid2, 3}, {fhorgrid2, 2}};
  // TB prints both halves, the top from the first set and the bottom from the second, while LP and
  // BP each print one. One bar or none takes the singular. Hand-measured places come from fgnotch,
  // where H= gives Horz and V= gives Vert; an X= entry adds nothing after Vert=.
  expect({
      {"3121", {{fsashgrid, "LP"}}, {"Flat Bar  Grids  - Left Side 2 Bars Down X 1 Bar Across"}},
      {"3121", {{fsashgrid, "LP"}, {fvergrid1, 1}, {fhorgrid1, 0}}, {"Left Side 1 Bar Down X 0 Bar Across"}},
      {"3221", {{fsashgrid, "TB"}, {fgridpattn, "SD"}},
       {"Flat Bar Standard Grids  - Top 2 Bars Down X 1 Bar Across, "
        "Flat Bar Standard Grids  - Bottom 3 Bars Down X 2 Bars Across"},
       {R"( FLAT SD TP GRDS 2X1 \  FLAT SD BP GRDS 3X2 \ )"}},
      {"3221", {{fsashgrid, "BP"}}, {"Flat Bar  Grids  - Bottom 3 Bars Down X 2 Bars Across"}, {"BP GRDS 3X2"}},
      // A glass unit is named by its bar colour, which is followed by the pattern without a blank.
      {"IGU", {{fsashgrid, "PT"}}, {"White Flat Bar  Grids 2 Bars Down X 1 Bar Across"}},
      {"IGU", {{fsashgrid, "PT"}, {fgrid, "1"}, {fgridpattn, "SD"}}, {"WhiteStandard Grids 2 Bars"}},
      {"IGU", {{fsashgrid, "CM"}, {fgnotch, "H=15.2500\r"}}, {"1 Bar Across Horz= 15.2500", "!Across  Horz"}},
      {"IGU", {{fsashgrid, "CM"}, {fgnotch, "V=\rX=1\r"}}, {"1 Bar Across Vert= ", "!Vert= 1"}},
      {"3010", {{fsashgrid, "CM"}, {fgridhght, 2}}, {"!Grid"}, {"!GRDS", "!Grid"}},
      {"3010", {{fsashgrid, "SP"}, {fgrid, "D"}, {fgridpattn, "DI"}}, {"!Grid"}, {"!GRDS"}},
      {"3010", {{fsashgrid, "PT"}, {fgrid, "D"}}, {"!Grid"}},
      {"3010", {{fsashgrid, "PT"}, {fgrid, "L"}, {fgridhght, 2}}, {"!Grid"}},
  }, flat);

  // From here on the session counts boxes, so this must follow the bar cases. Boxes are bars plus
  // one, with the directions swapped: 99 bars across make 100 boxes down, which print as **, and 2
  // bars down make 3 boxes across.
  desk.session.preferences().ggridcallout = 2;
  expect({
      {"3010", {{fsashgrid, "PT"}, {fvergrid1, 0}, {fhorgrid1, 0}}, {"Grids 1 Box Down X 1 Box Across"}},
      {"3010", {{fsashgrid, "PT"}, {fhorgrid1, 99}}, {"Grids ** Boxes Down X 3 Boxes Across"}},
  }, flat);
}

TEST_F(OptionText, OnScreenAGlassUnitIsAnyModelThatBeginsWithIgu) {
  const Options grid = {{fsashgrid, "PT"}, {fgrid, "F"}, {fgridclr, "WH"}, {fvergrid1, 2}, {fhorgrid1, 1}};
  const Row unit = with(line("IGU", grid), {{fmodelno, "IGU-3"}});
  // A glass unit's grids are named by their colour first.
  EXPECT_TRUE(contains(summary(unit), "\rWhite Flat  Grids\r")) << summary(unit);
  EXPECT_TRUE(contains(sentence(unit), ", White Flat  Grids 2 Bars Down")) << sentence(unit);
}

TEST_F(PhraseRules, GlassAndTempering) {
  const Options clear = {{fglassty1, "CL"}, {fglassty2, "CL"}, {fglstr, ""}, {fglstr1, ""}, {fglstr2, ""},
                         {ftempered, false}, {fgltmprd1, false}, {fgltmprd2, false}, {fsashtmprd, ""}};
  // Where lites 1 and 2 sit depends on the model: with fventopn L lite 1 of a 3121 is the right
  // one, and lite 2 of a 3842 or 6832 is the sash. A closing N in a coating code adds Neat, which
  // patterned glass turns into No-Neat: 366N gives LoE3 366 Neat, 270N with RN gives LoE2 270
  // No-Neat.
  expect({
      {"3010", {{ftempered, true}}, {", Clear Glass, Tempered, "}, {"!GLA", R"(\  TEMPRD \ )"}},
      {"3221", {{ftempered, true}, {fgltmprd1, true}}, {"Tempered Top Glass", "!Tempered,"}, {" TMPRD TP \\"}},
      {"3132", {{fgltmprd2, true}}, {"!Tempered"}, {"!TMPRD"}},
      {"3842", {{fgltmprd2, true}}, {"Tempered Sash Glass"}},
      {"6832", {{fgltmprd2, true}}, {"Tempered Sash Glass"}, {R"( TMPRD SE \ )"}},
      {"3121", {{fventopn, "L"}, {fglassty1, "LM"}, {fgltmprd1, true}},
       {"Clear Laminate Right Glass", "Tempered Right Glass"}, {"LAM RP GLA", "TMPRD RP"}},
      {"3221", {{fglassty1, "SP"}, {fgldesc1, ""}}, {"!Top Glass", ",  Clear Bottom Glass"}, {R"( \  TP GLA \ )"}},
      // A lite of unknown strength has no thickness in front, and other lites keep theirs.
      {"3221", {{fglstr2, "30"}}, {"Clear Top Glass,  3.0 Clear Bottom Glass"}},
      {"3010", {{fwindows, 9}, {fglstr, "22"}}, {", Clear Glass,", "!2.2"}},
      {"3221", {{fglstr1, "3S"}, {fgltmprd1, true}, {ffrost, "A"}, {fpreserve, true}},
       {"!Clear Top", "!Bottom Glass", "Tempered Top Glass, Frost Obscure: All Glass, Preserve"}},
      {"3010", {{fig_lites, 3}, {flowe, "31N"}}, {"!LoE3"}, {"!LE 366"}},
      {"3010", {{flowe, "270N"}, {fglassty2, "RN"}}, {"LoE2 270 No-Neat"}},
      {"3010", {{flowe, "366N"}}, {"LoE3 366 Neat,"}},
      {"3010", {{flowe, "i84N"}}, {"LoE3 340 Neat/i89"}, {"LE 340N-i89 \\"}},
      {"3010", {{flowe, "1"}}, {"LoE3 366  - LoE1 180"}},
      {"3010", {{flowe, "N"}}, {"LoE3 366 Neat - LoE1 180"}},
  }, clear);
}

TEST_F(PhraseRules, LocksAndSupports) {
  // No lock is set and both types are blank, so a lock phrase in the printed text must come from
  // the case. The plant's text differs: it writes AT LK even then.
  const Options noLock = {{flock, false}, {flcktyp, ""}, {flcktyp1, ""}, {fadalck, false}};
  // A cam lock takes the ADA mark and an auto lock does not, though fadalck is on for both. The
  // digit in the type is the count, so AT2 gives 2 and the plural. The support of a dark frame
  // needs a size over 36: 36 gives none and 36.25 does.
  expect({
      {"3121", {{flcktyp, "CM1"}, {fadalck, true}, {flckclr, "NI"}}, {"ADA 1 Brushed Nickel Cam Lock"},
       {"ADA 1 Brushed Nickel CM LK \\"}},
      {"3121", {{flcktyp1, "AT2"}, {fadalck, true}, {flckclr, "BK"}}, {", 2 Black Auto Locks,"}, {"\\ 2 Black AT LKS \\"}},
      {"3121", {}, {"!Lock"}, {" AT LK \\"}},
      {"3121", {{flcktyp, "XY"}, {flckclr, "BZ"}}, {"1 Oil Rubbed Bronze Lock,"}},
      {"3010", {{fcolor, "BW"}, {fhormfsize, 36}}, {"!L-Support"}, {"!L-Support"}},
      {"3010", {{fcolor, "BW"}, {fhormfsize, 36.25}}, {"L-Support 36.2500\""}, {"L-Support 36.2500\" \\"}},
  }, noLock);
}

TEST_F(PhraseRules, GlassPackages) {
  const Options package = {{fglovride1, ""}, {fig_lites, 2}, {flowe1, ""}, {flowe2, ""}, {fargon, true},
                           {fkargon, false}, {fpreserve, false}, {fppackage, false}, {fglstr1, ""}};
  // P1N on a 3221 prints a phrase for each of its two glass units, and the general gas phrase that
  // ends in Glass Units is then left out. Where fppackage has silenced the glass, a coating in
  // flowe1 brings the top lite back. A description is recased: "rain GLASS" prints as Rain Glass.
  expect({
      {"3221", {{fpackname, "P1N"}, {fglassty1, "81"}, {fglassty2, "84"}, {flowe2, "366"}},
       {"Dual Glaze Top IGU: ( Argon Gas Filled  / Endur-IG Spacer ), "
        "Dual Glaze Bottom  IGU ( Argon Gas Filled / Endur-IG Spacer ), ", "!Glass Units"}},
      {"3010", {{fpackname, "R4"}, {fglassty1, "RN"}, {fgldesc1, "rain GLASS"}, {fargon, false}, {fkargon, true},
                {fpreserve, true}, {flowe, "366"}},
       {"Dual Glaze IGU's ( Krypton Gas Filled / Endur-IG Spacer ), "
        "R4 Package: ( Preserve / Rain Glass / LoE i81 / Krypton Gas Filled ), "}},
      // A package that names all the glass leaves out the glass, its coating and its film.
      {"3221", {{fpackname, "P1N"}, {fppackage, true}, {fglassty1, "CL"}, {fglassty2, "CL"}, {flowe, "366"}},
       {"!Preserve", "!LoE3", "!Clear"}},
      {"3221", {{fpackname, "P1N"}, {fppackage, true}, {fglassty1, "CL"}, {fglassty2, "CL"}, {flowe, "366"},
                {flowe1, "366"}},
       {"LoE3 366, 2.2 Clear Top Glass", "NO Preserve"}},
  }, package);
}

// clang-format on

TEST_F(OptionText, TheLastUnitOfADarkStackCarriesTheSupport) {
  Row mull = line("NMULL", {{forient, "O"}, {fcolor, "BW"}});
  // Units are numbered from 1 and the vector from 0, so units[2] is unit #3, the last of the
  // stack.
  std::vector<Row> units;
  for (int unit = 1; unit <= 3; ++unit) {
    units.push_back(with(desk.addUnit(quote, mull, {"3010"}), {{fcolor, "BW"}, {fhormfsize, 48}}));
  }
  // The line names the unit that carries the support; that unit's own text gives the size instead.
  // The second unit has the same colour and size, so its place in the stack is what keeps the item
  // from it.
  EXPECT_TRUE(contains(document(mull), "L-Support Unit #3"));
  EXPECT_TRUE(contains(plant(mull), R"(L-Support Unit #3 \ )"));
  EXPECT_TRUE(contains(document({mull, units[2]}), "L-Support 48.0000\""));
  EXPECT_FALSE(contains(document({mull, units[1]}), "L-Support"));
}

TEST_F(OptionText, TheScreenOfAnOperatingUnitIsToldOnce) {
  const Row slider = line("3121", {{fscreen, "N"}});
  EXPECT_EQ(timesIn(plant(slider), "NO SCREEN \\ "), 2);
  EXPECT_EQ(timesIn(plant(with(slider, {{foperate, 9}})), "NO SCREEN"), 1);
  EXPECT_EQ(timesIn(plant(with(slider, {{foperate, 9}, {fscreen, ""}})), "INSTALL SCRN \\ "), 1);
  quote.header().set(fspecscrn, "D");
  EXPECT_TRUE(contains(plant(with(slider, {{fscreen, "R"}})), " \\ DEFER SCRN \\ "));
}

TEST_F(OptionText, BrickmoldOfOneNameIsOneColour) {
  // ZS and BZ are different codes with the same colour name, so their counts are summed under
  // Bronze: 1 + 2 = 3.
  line("3010", {{fvcb, "ZS"}, {fvcbqty, 1}});
  line("3010", {{fvcb, "BZ"}, {fvcbqty, 2}});
  EXPECT_EQ(combuildvcbstring(quote), "3 Bronze Vinyl Clad Brickmold");
  // A second colour name brings the list form: the total 3 + 3 = 6 first, then the count of each
  // colour. The small-letter code bk still finds its name.
  line("3010", {{fvcb, "bk"}, {fvcbqty, 3}});
  EXPECT_EQ(combuildvcbstring(quote), "6 Vinyl Clad Brickmold:\r3-Bronze  3-Painted Black  ");
  // 1 x 12 x 2.00 for the screen colour without a price, 2 x 12 x 3.50 and 3 x 12 x 2.00.
  EXPECT_EQ(combuildvcbprice(quote), Decimal(24 + 84 + 72));
}

TEST_F(OptionText, TheFrameDepthGoesByTheWholeFirstTwoCharactersOfTheModel) {
  // A model of one character is in no series: "2" is not of the 20 series, "5" not of the 45, "8" not of
  // the 28.
  for (const char* model : {"2", "5", "8"}) {
    const std::string text = document(line("3010", {{fmodelno, model}}));
    EXPECT_FALSE(contains(text, "\" Frame") || contains(text, "Beveled Frame")) << text;
  }
}

TEST_F(OptionText, ThePlantNamesAGardenWindowsCoatingByCodesInCapitals) {
  EXPECT_TRUE(contains(plant(line("3010", {{fline, "GRDN1"}, {flowe, "DLE"}})), R"( \ Dual Low-E \ )"));
  EXPECT_TRUE(contains(plant(line("3010", {{fline, "GRDN1"}, {flowe, "TLE"}})), R"( \ Triple Low-E \ )"));
  // The product line and the coating are compared as written.
  EXPECT_FALSE(contains(plant(line("3010", {{fline, "grdn1"}, {flowe, "DLE"}})), "Low-E"));
  EXPECT_FALSE(contains(plant(line("3010", {{fline, "GRDN1"}, {flowe, "dle"}})), "Low-E"));
}

TEST_F(OptionText, ThePlantGivesTheWindowPlungerByTheDealerOfTheUnitsBatch) {
  desk.session.settings().set("gwindowplungerdealers", "PLUNGERS");
  const Row slider = line("3121");
  quote.header().set(fdealerno, "GLORAND");
  EXPECT_FALSE(contains(plant(slider), "WIN PLUNGER"));
  // A part of the listed code will do, in any letter case; a blank batch dealer is nobody, whoever the
  // order's.
  EXPECT_TRUE(
      contains(comwinopts(quote, slider, GlassWords::Included, " plunge "), R"(\  ** WIN PLUNGER ** \ )"));
  EXPECT_FALSE(contains(comwinopts(quote, slider, GlassWords::Included, "GLORAND"), "PLUNGER"));
  quote.header().set(fdealerno, "PLUNGERS");
  EXPECT_TRUE(contains(plant(slider), "WIN PLUNGER"));
  EXPECT_FALSE(contains(comwinopts(quote, slider, GlassWords::Included, ""), "PLUNGER"));
  // The printed order goes by the order's dealer.
  EXPECT_TRUE(contains(document(slider), "Window Plunger"));
}

TEST_F(OptionText, TheSentenceNamesTheWendmoorSeriesForEveryPackageThatBeginsWithCR) {
  Row unit = line("3121", {{fpackname, "CR2"}});
  EXPECT_TRUE(contains(sentence(unit), "Wendmoor Series")) << sentence(unit);
  EXPECT_FALSE(contains(summary(unit), "Wendmoor Series"));
  // The result of with() can be dropped: the row passed in refers to the same stored record, so
  // unit now holds CR. The summary wants the whole code, which is why CR2 gave it nothing.
  with(unit, {{fpackname, "CR"}});
  EXPECT_TRUE(contains(summary(unit), "Wendmoor Series"));
}

}  // namespace
}  // namespace rvde
