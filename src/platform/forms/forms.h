#pragma once

// All that a screen needs. ARCHITECTURE.md shows how one is written, under "Adding a screen".

#include "platform/forms/application.h"
#include "platform/forms/buttons.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/text_boxes.h"
