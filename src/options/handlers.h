#pragma once

// The option handlers, one for each group of prompts. Each is an OptionHandler.

#include "options/page_build.h"

namespace rvde {

// The glass of a line or unit. Each `_default` only fills in, and each `_object` only prompts.

void do_fgltmprd_default(PageBuild& build, Row& record);
void do_fglassty1_default(PageBuild& build, Row& record);
void do_fglassty2_default(PageBuild& build, Row& record);
void do_flowe_default(PageBuild& build, Row& record);
void do_fglstr_default(PageBuild& build, Row& record);
void do_fgloa_default(PageBuild& build, Row& record);
void do_fglovride_default(PageBuild& build, Row& record);
void do_fgloa_object(PageBuild& build, Row& record);
void do_fglassty1_object(PageBuild& build, Row& record);
void do_fgltmprd1_object(PageBuild& build, Row& record);
void do_fglassty2_object(PageBuild& build, Row& record);
void do_fgltmprd2_object(PageBuild& build, Row& record);
void do_fglstr_object(PageBuild& build, Row& record);
void do_flowe_object(PageBuild& build, Row& record);
void do_fglovride_object(PageBuild& build, Row& record);
void do_ffrost(PageBuild& build, Row& record);

// What goes between and onto the panes.

void do_filt(PageBuild& build, Row& record);
void do_fargon(PageBuild& build, Row& record);
void do_fbreather(PageBuild& build, Row& record);
void do_fglspacer(PageBuild& build, Row& record);
void do_fpreserve(PageBuild& build, Row& record);

// Grids.

void do_fgrid(PageBuild& build, Row& record);

// Vents and openings, and the legs of special shapes.

void do_fvntl(PageBuild& build, Row& record);
void do_fvstop(PageBuild& build, Row& record);
void do_fopening(PageBuild& build, Row& record);
void do_fventopn(PageBuild& build, Row& record);
void do_fhorshelf_specshapes(PageBuild& build, Row& record);
void do_fvershelf_specshapes(PageBuild& build, Row& record);
/// The same entries on the dealer and fixed-glass package pages, which need only find the model's suffix in
/// their list of shapes, ignoring case.
void do_fhorshelf_specshapes_listed(PageBuild& build, Row& record);
void do_fvershelf_specshapes_listed(PageBuild& build, Row& record);

// Screens.

void do_fscreen_fscreensiz(PageBuild& build, Row& record);
void do_fuscrnroll(PageBuild& build, Row& record);

// The frame and its trim.

void do_decor(PageBuild& build, Row& record);
void do_fvcb(PageBuild& build, Row& record);
void do_fsflange(PageBuild& build, Row& record);
void do_faccy(PageBuild& build, Row& record);
void do_frfin(PageBuild& build, Row& record);
void do_fflattrim(PageBuild& build, Row& record);
void do_ffoam(PageBuild& build, Row& record);
void do_fmfstiff(PageBuild& build, Row& record);

// Locks, handles and hinges.

void do_fplunglock(PageBuild& build, Row& record);
void do_fhardware(PageBuild& build, Row& record);
void do_flcktyp_flckclr(PageBuild& build, Row& record);
void do_fcatyp_fcaclr(PageBuild& build, Row& record);
void do_flock_fkeylock(PageBuild& build, Row& record);

// Blinds between the panes.

void do_fblind(PageBuild& build, Row& record);

// Comments, product labels and the request for a drawing.

void do_fcomment(PageBuild& build, Row& record);
void do_fqcomment(PageBuild& build, Row& record);
void do_fcdnlabel(PageBuild& build, Row& record);
void do_ftmplabel(PageBuild& build, Row& record);
void do_fpoolabel(PageBuild& build, Row& record);
void do_fautocad(PageBuild& build, Row& record);

// The make-up of mulls, bays and bows.

void do_baysbows(PageBuild& build, Row& record);
void do_forient_mulls(PageBuild& build, Row& record);
void do_mulls(PageBuild& build, Row& record);
void do_bay_unitsize(PageBuild& build, Row& record);

}  // namespace rvde
