#include "elevation/PileSide.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStringList>
#include <cmath>

namespace kavno {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

int Round(double v) { return static_cast<int>(std::lround(v)); }

void TextOut(QPainter& p, int x, int y, const QString& text) { p.drawText(x, y + p.fontMetrics().ascent(), text); }

// Fills the shapes black through a world-to-pixel mapping.
template <typename Mapping>
void FillShapes(QPainter& p, const ShaftElevation& e, const Mapping& m) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (const ElevationQuad& q : e.Shapes) {
    QPolygon outline;
    for (const TFloatPoint* c : {&q.TopLeft, &q.TopRight, &q.BottomRight, &q.BottomLeft})
      outline << QPoint(m.PixelX(c->X), m.PixelY(c->Y));
    p.drawPolygon(outline);
  }
}

}  // namespace

QFont ElevationFont() {
  const QStringList installed = QFontDatabase::families();
  QString face = QStringLiteral("sans-serif");
  for (const char* f : {"MS Sans Serif", "Liberation Sans"})
    if (installed.contains(QString::fromLatin1(f))) {
      face = QString::fromLatin1(f);
      break;
    }
  QFont font(face);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

void DrawElevationScreen(QPainter& p, const ShaftElevationInputs& in, const ShaftElevation& e, const WorldRect& view,
                         QSize client, const QFont& font, const QColor& background) {
  p.save();
  p.fillRect(QRect(QPoint(0, 0), client), background);
  if (client.width() <= 0 || client.height() <= 0) {
    p.restore();
    return;
  }
  const ElevationScreenMapping m(view, client.width(), client.height());
  const long double ground = GroundY(in.MinDiameter);
  p.setFont(font);
  p.setPen(QPen(Qt::black, 1));
  const int th = p.fontMetrics().height();
  long double top = 0;
  for (std::size_t i = 0; i < in.Layers.size(); ++i) {
    const ElevationLayer& layer = in.Layers[i];
    if (i == 0) {
      const int yg = m.PixelY(ground);
      p.drawLine(0, yg, client.width(), yg);
      for (int j = 1; j <= 20; ++j) p.drawLine(20 * j + 100, yg, 20 * j + 115, yg + 5);
    }
    const int yb = m.PixelY(layer.BottomDepth + ground);
    p.drawLine(0, yb, client.width(), yb);
    const int yt = m.PixelY(top + ground);
    const ScreenLayerLabel label = ScreenLayerText(layer.SoilType, top, layer.BottomDepth);
    if (!label.text.empty()) TextOut(p, 0, label.belowTopLine ? yt + th : yt, Q(label.text));
    top = layer.BottomDepth;
  }
  FillShapes(p, e, m);
  p.restore();
}

void DrawElevationPaper(QPainter& p, const ShaftElevationInputs& in, const ShaftElevation& e, const WorldRect& view,
                        QSize page, const QFont& font, const QColor& background) {
  p.save();
  const int W = page.width(), H = page.height();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(background);
  p.drawRect(QRect(QPoint(Round(0.1 * W), Round(0.1 * H)), QPoint(Round(0.9 * W), Round(0.9 * H))));
  p.setBrush(Qt::NoBrush);
  if (in.Layers.empty()) {
    p.restore();
    return;
  }
  const long double ground = GroundY(in.MinDiameter);
  const long double profileBottom = in.Layers.back().BottomDepth + ground;
  if (!(profileBottom > 0)) {
    p.restore();
    return;
  }
  const ElevationPrintMapping m(view, profileBottom, W, H);
  p.setPen(QPen(Qt::black, 12));
  p.setFont(font);
  const int th = p.fontMetrics().height();
  const int left = Round(0.1 * W), right = Round(0.9 * W);
  long double top = 0;
  for (std::size_t i = 0; i < in.Layers.size(); ++i) {
    const ElevationLayer& layer = in.Layers[i];
    if (i == 0) {
      const int yg = m.PixelY(ground);
      p.drawLine(left, yg, right, yg);
      for (int j = 1; j <= 10; ++j) p.drawLine(Round(0.35 * H) + 50 * j, yg, Round(0.365 * H) + 50 * j, yg + 70);
    }
    const int yb = m.PixelY(layer.BottomDepth + ground);
    p.drawLine(left, yb, right, yb);
    const int yt = m.PixelY(top + ground);
    TextOut(p, Round(0.15 * H), yt + th, Q(PaperLayerText(layer.SoilType, top, layer.BottomDepth)));
    top = layer.BottomDepth;
  }
  FillShapes(p, e, m);
  p.restore();
}

TDlgSideView::TDlgSideView(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Elevation View"));
  setFont(ElevationFont());
  setMouseTracking(true);
  resize(648, 460);
  label_ = new QLabel(QStringLiteral("Pile Geometry"), this);
  label_->move(528, 16);
  print_ = new QPushButton(QStringLiteral("Print"), this);
  print_->setGeometry(504, 368, 57, 33);
  // Printing goes straight to the default printer, so it needs one.
  print_->setEnabled(!QPrinterInfo::defaultPrinterName().isEmpty() || !QPrinterInfo::availablePrinterNames().isEmpty());
  connect(print_, &QPushButton::clicked, this, &TDlgSideView::PrintToDefaultPrinter);
  RecomputeView();
}

void TDlgSideView::SetInputs(const ShaftElevationInputs& inputs) {
  inputs_ = inputs;
  Rebuild();
}

void TDlgSideView::Rebuild() {
  if (error_) return;
  if (InputsSource) inputs_ = InputsSource();
  elevation_ = BuildShaftElevation(inputs_);
  RecomputeView();
}

void TDlgSideView::RecomputeView() {
  if (error_) return;
  view_ = elevation_.World;
  if (width() > 0 && height() > 0) {
    if (const auto v = ElevationViewRect(elevation_.World, width(), height()))
      view_ = *v;
    else
      error_ = true;
  }
  update();
}

void TDlgSideView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor background = palette().color(QPalette::Window);
  if (error_) {
    p.fillRect(rect(), background);
    return;
  }
  DrawElevationScreen(p, inputs_, elevation_, view_, size(), font(), background);
}

void TDlgSideView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  RecomputeView();
}

void TDlgSideView::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Rebuild();
}

void TDlgSideView::mouseMoveEvent(QMouseEvent* e) {
  if (error_ || height() <= 0) return;
  const ElevationScreenMapping m(view_, width(), height());
  const long double depth = m.WorldY(qRound(e->position().y())) - GroundY(inputs_.MinDiameter);
  setWindowTitle(Q(DepthReadout(depth)));
}

void TDlgSideView::PrintOn(QPrinter& printer) {
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("Soil-Pile Profile"));
  QPainter p;
  if (!p.begin(&printer)) return;
  const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
  DrawElevationPaper(p, inputs_, elevation_, view_, page.size(), label_->font(), palette().color(QPalette::Window));
  p.end();
}

void TDlgSideView::PrintToDefaultPrinter() {
  QPrinter printer(QPrinter::HighResolution);
  PrintOn(printer);
}

}  // namespace kavno
