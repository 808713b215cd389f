#include "plot/PlotGraphs.h"

namespace kavno {

namespace {

void declare(TGraphPlot& g, const char* caption, const char* yUnits) {
  g.Caption = caption;
  g.XUnits = "F2";  // forces
  g.YUnits = yUnits;
}

}  // namespace

TPlotGraphs::TPlotGraphs() {
  declare(pltSkin, "Ultimate Skin Friction vs Depth", "L2");
  declare(pltTip, "Ultimate Tip Resistance vs Depth", "L2");
  declare(pltTotal, "Ultimate Total Capacity vs Depth", "L2");
  declare(FSpltSkin, "ASD/LRFD Skin Friction vs Depth ", "L2");
  declare(FSpltTip, "ASD/LRFD Tip Resistance vs Depth ", "L2");
  declare(FSpltTotal, "ASD/LRFD Total Capacity vs Depth", "L2");
  declare(pltAxial, "Axial Load vs Settlement (averaged)", "L");
  declare(pltUpper, "Axial Load vs Settlement (upper bound)", "L");
  declare(pltLower, "Axial Load vs Settlement (lower bound)", "L");
  declare(pltCombine, "Combined Plots vs Depth (ultimate)", "L2");
  declare(pltCombineD, "Combined Plots vs Depth (ASD/LRFD)", "L2");
  declare(pltCombinedSettle, "Combined Plots of Load vs Settlement", "L");
}

}  // namespace kavno
