#include "deferred_screens/ui/screen_piece_columns.h"

#include "schema/kxwds.h"

namespace rvde {

std::vector<forms::DataColumn> gridkxwds(const std::filesystem::path& tickHeading,
                                         std::function<void()> tickAll) {
  using forms::Align;
  using forms::Click;
  namespace w = kxwds;
  return {
      {.heading = "",
       .field = w::fcheckbox,
       .align = Align::Centre,
       .editable = true,
       .onHeadingClick = [tickAll](Click) { tickAll(); },
       .headingPicture = tickHeading},
      {.heading = "Item", .field = w::fitemno, .width = 6},
      {.heading = "Model #", .field = w::fmodelunit, .width = 16},
      {.heading = "Win Qty", .field = w::fqty, .width = 7},
      {.heading = "Scn Cnt", .field = w::fscreencnt, .width = 7},
      // The shop floor has always read the mesh tip this way.
      {.heading = "Type", .field = w::fscreen, .width = 5, .tooltip = "R=Regular Mesh    V=Rudud Ivov Mesh"},
      {.heading = "Fit", .field = w::fscreensiz, .width = 4, .tooltip = "F=Full    H=Half"},
      {.heading = "Color", .field = w::fscreenclr, .width = 6},
      {.heading = "Width", .field = w::fhorscrn, .width = 9},
      {.heading = "Height", .field = w::fverscrn, .width = 9},
      {.heading = "Description", .field = w::fscrndesc, .width = 48},
      {.heading = "EDI File", .field = w::fedifname, .width = 18},
      {.heading = "EDI Date", .field = w::fedidate, .width = 10},
  };
}

}  // namespace rvde
