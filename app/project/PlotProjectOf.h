// What the plot data reader needs from the current project and its soil-layer table.
#pragma once

#include "project/DataUnit.h"
#include "project/PlotDataReader.h"

namespace kavno {

PlotProjectInfo PlotProjectOf(const core::TProgramData& project);

}  // namespace kavno
