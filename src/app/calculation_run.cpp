#include "app/calculation_run.h"

#include <utility>

#include "areas/figure_table.h"
#include "areas/layer_subtotal.h"
#include "exchange/exchange_file.h"
#include "figures/shape_finder.h"

namespace qx {
namespace {

// The objects of one run, wired to the walk's steps.
class CCalculationSteps : public ICalculationSteps {
 public:
  CCalculationSteps(const std::string& firstArgument, CQXDoc& document, IFileSystem& files,
                    IMessageBox& messages)
      : firstArgument_(firstArgument), document_(document), files_(files), messages_(messages) {}

  bool Read() { return exchange_.Read(files_, messages_); }

  bool LayerHasSegments(std::size_t layer) override {
    return !exchange_.layerSegments[layer].empty();
  }
  // The walk visits each layer once and reads the layer's lists only before this, so they
  // move into the finder instead of being copied.
  void AssignLayer(std::size_t layer) override {
    finder_.segments = std::move(exchange_.layerSegments[layer]);
    finder_.divisionLines = std::move(exchange_.layerDivisionLines[layer]);
    exchange_.layerSegments[layer].clear();
    exchange_.layerDivisionLines[layer].clear();
  }
  int RunFinder() override { return finder_.Run(); }
  void WriteErrorReport(std::size_t layer, int count) override {
    result_.output = exchange_.WriteErrorReport(static_cast<int>(layer), count, finder_,
                                                document_, messages_, files_);
  }
  void AddRectangleRows() override { rectangles_.AddRows(finder_, areaRows_, document_); }
  void AddTriangleRows() override { triangles_.AddRows(finder_, areaRows_, document_); }
  void AddLayerSubtotal() override { qx::AddLayerSubtotal(areaRows_, document_); }
  void WriteResult() override {
    result_.output = exchange_.WriteResult(areaRows_, document_, firstArgument_, files_);
  }

  CalculationResult& Result() { return result_; }

 private:
  const std::string& firstArgument_;
  CQXDoc& document_;
  IFileSystem& files_;
  IMessageBox& messages_;
  // In the order of construction the run needs: finder, exchange file, tables.
  CShapeFinder finder_;
  CExchangeFile exchange_;
  CRectangleTable rectangles_;
  CTriangleTable triangles_;
  CAreaRowList areaRows_;
  CalculationResult result_;
};

}  // namespace

CalculationResult RunCalculation(const std::string& firstArgument, CQXDoc& document,
                                 IFileSystem& files, IMessageBox& messages) {
  CCalculationSteps steps(firstArgument, document, files, messages);
  // A drawing cut short by a read error is not the one the user selected: its areas, or an
  // error report about lines that are in fact fine, would be a wrong result shown as a good one.
  // The reader has told the user; nothing is written, as when the file is missing.
  if (!steps.Read()) return steps.Result();
  steps.Result().outcome = WalkLayers(steps);
  return steps.Result();
}

}  // namespace qx
