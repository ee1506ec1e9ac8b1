#include "app/calculation_run.h"

#include <utility>

#include "areas/area_row.h"
#include "areas/figure_table.h"
#include "areas/formula_texts.h"
#include "areas/layer_subtotal.h"
#include "drawing/drawing.h"
#include "figures/chains/chain_recognition.h"
#include "figures/faces/face_recognition.h"
#include "output/area_output.h"
#include "output/error_report.h"

namespace qx {
namespace {

constexpr std::int32_t kChainRecognition = 1;

// The state of one run, wired to the walk's steps: the drawing as read, the rows as they grow.
class CCalculationSteps : public ICalculationSteps {
 public:
  CCalculationSteps(const std::string& firstArgument, CQXDoc& document, IFileSystem& files,
                    IMessageBox& messages, CProgress& progress)
      : firstArgument_(firstArgument),
        document_(document),
        files_(files),
        messages_(messages),
        progress_(progress) {}

  bool Read() {
    progress_.step = kReadingDrawingStep;
    return ReadDrawing(files_, messages_, drawing_);
  }

  bool LayerHasSegments(std::size_t layer) override {
    return !drawing_.layerSegments[layer].empty();
  }
  // The walk visits each layer once, so its lists move into the recognition.
  CLayerRecognition Recognize(std::size_t layer) override {
    progress_ = {kRecognisingStep, static_cast<int>(layer)};
    CSegmentList segments = std::move(drawing_.layerSegments[layer]);
    CSegmentList divisionLines = std::move(drawing_.layerDivisionLines[layer]);
    if (document_.Value(kRecognition) == kChainRecognition) {
      return RecognizeChains(std::move(segments), std::move(divisionLines), chainWork_);
    }
    divisionLines = CSegmentList();
    CFaceOptions options;
    options.gapTolerance = document_.Value(kGapTolerance) * 0.001;
    return RecognizeFaces(segments, options);
  }
  void WriteErrorReport(std::size_t layer, const CLayerRecognition& recognition) override {
    progress_ = {kWritingOutputStep, -1};
    result_.output = qx::WriteErrorReport(static_cast<int>(layer), recognition, drawing_, document_,
                                          messages_, files_);
  }
  void AddFigureRows(const std::vector<CFigure>& figures) override {
    qx::AddFigureRows(figures, areaRows_, document_);
  }
  void AddLayerSubtotal() override { qx::AddLayerSubtotal(areaRows_, document_); }
  void WriteResult() override {
    progress_ = {kWritingOutputStep, -1};
    BuildFormulaTexts(areaRows_, document_);
    const CAreaOutputResult written =
        WriteAreaOutput(drawing_, areaRows_.rows, document_, firstArgument_, files_);
    result_.output = written.file;
    // A file that could not be written drew nothing: the stored settings stay as they were.
    if (written.file.ok) written.settings.StoreInto(document_);
  }

  CalculationResult& Result() { return result_; }

 private:
  const std::string& firstArgument_;
  CQXDoc& document_;
  IFileSystem& files_;
  IMessageBox& messages_;
  CProgress& progress_;
  CDrawing drawing_;
  CAreaRowList areaRows_;
  CalculationResult result_;
  CWorkBudget chainWork_ = ChainWorkBudget();  // for all layers of the run together
};

}  // namespace

CalculationResult RunCalculation(const std::string& firstArgument, CQXDoc& document,
                                 IFileSystem& files, IMessageBox& messages, CProgress& progress) {
  CCalculationSteps steps(firstArgument, document, files, messages, progress);
  // A drawing cut short by a read error is not the one the user selected: its areas, or an
  // error report about lines that are in fact fine, would be a wrong result shown as a good one.
  // The reader has told the user; nothing is written, as when the file is missing.
  if (!steps.Read()) return steps.Result();
  steps.Result().outcome = WalkLayers(steps);
  return steps.Result();
}

}  // namespace qx
