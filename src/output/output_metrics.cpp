#include "output/output_metrics.h"

#include <cstddef>

#include "numbers/conversions.h"

namespace qx {
namespace {

constexpr std::int32_t kFirstTextKind = 1;
constexpr std::int32_t kLastTextKind = 10;

bool IsTextKind(std::int32_t kind) { return kind >= kFirstTextKind && kind <= kLastTextKind; }

// The host gives metrics for text kinds 1 to 10 only.  Any other setting ("Jww" among them)
// asks for the input's own text kind; when that is no text kind either, kind 1 is the
// host's default.
std::size_t MeasuredTextKind(const CDrawing& drawing, const CRunSettings& settings) {
  const std::int32_t configured = settings.textKind;
  if (IsTextKind(configured)) return static_cast<std::size_t>(configured);
  const std::int32_t input = TextToInt(drawing.firstTextKind);
  if (IsTextKind(input)) return static_cast<std::size_t>(input);
  return static_cast<std::size_t>(kFirstTextKind);
}

// A layer group the host never writes has no scale; the first group's stands in.
std::int32_t LayerGroupScale(const CDrawing& drawing) {
  const std::int32_t group = drawing.layerGroup;
  const bool known = group >= 0 && static_cast<std::size_t>(group) < drawing.scales.size();
  return drawing.scales[known ? static_cast<std::size_t>(group) : 0];
}

}  // namespace

COutputMetrics OutputMetrics(const CDrawing& drawing, const CRunSettings& settings) {
  const std::size_t kind = MeasuredTextKind(drawing, settings);
  COutputMetrics metrics;
  metrics.scale = LayerGroupScale(drawing);
  metrics.textHeight = drawing.textHeight[kind];
  metrics.textWidth = drawing.textWidth[kind];
  metrics.textSpacing = drawing.textSpacing[kind];
  return metrics;
}

}  // namespace qx
