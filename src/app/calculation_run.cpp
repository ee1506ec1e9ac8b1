#include "app/calculation_run.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/layer_recognitions.h"
#include "areas/area_row.h"
#include "areas/figure_table.h"
#include "areas/formula_texts.h"
#include "areas/layer_subtotal.h"
#include "drawing/drawing.h"
#include "figures/chains/chain_recognition.h"
#include "figures/faces/face_recognition.h"
#include "figures/host_units.h"
#include "output/area_output.h"
#include "output/error_report.h"
#include "settings/run_settings_of.h"

namespace qx {
namespace {

// The state of one run, wired to the walk's steps: the drawing as read, the rows as they grow.
class CCalculationSteps : public ICalculationSteps {
 public:
  CCalculationSteps(const std::string& firstArgument, CQXDoc& document, IFileSystem& files,
                    IMessageBox& messages, CProgress& progress)
      : firstArgument_(firstArgument),
        document_(document),
        settings_(RunSettingsOf(document)),
        files_(files),
        messages_(messages),
        progress_(progress) {}

  bool Read() {
    progress_.step = kReadingDrawingStep;
    if (!ReadDrawing(files_, messages_, drawing_)) return false;
    StartRecognitions();
    return true;
  }

  bool LayerHasSegments(const CLayerKey& key) override {
    return hasSegments_[key.group][key.layer];
  }
  CLayerRecognition Recognize(const CLayerKey& key) override {
    progress_ = {kRecognisingStep, static_cast<int>(key.layer),
                 drawing_.severalGroups ? static_cast<int>(key.group) : -1};
    return recognitions_->Take(key);
  }
  void WriteErrorReport(const CLayerKey& key, const CLayerRecognition& recognition) override {
    progress_ = {kWritingOutputStep, -1};
    result_.output = qx::WriteErrorReport(ReportedLayer(key), recognition, drawing_, settings_,
                                          messages_, files_);
  }
  void AddDivisionLines(const CLayerKey& key, const CSegmentList& cuts) override {
    qx::AddDivisionLines(cuts, areaRows_, key);
  }
  void AddFigureRows(const CLayerKey& key, const std::vector<CFigure>& figures) override {
    qx::AddFigureRows(figures, areaRows_, settings_, key);
  }
  // A layer that encloses nothing, say one of grid lines only, has no subtotal in the faces
  // recognition; the chain recognition keeps the sheet it has always drawn.
  void AddLayerSubtotal(const CLayerKey& key) override {
    const bool layerHasRows = areaRows_.subtotalStart < areaRows_.rows.size();
    if (!layerHasRows && !ChainRecognition()) return;
    qx::AddLayerSubtotal(areaRows_, settings_, key);
  }
  void WriteResult() override {
    progress_ = {kWritingOutputStep, -1};
    AddGrandTotal(areaRows_, settings_);
    BuildFormulaTexts(areaRows_, settings_);
    const CAreaOutputResult written =
        WriteAreaOutput(drawing_, areaRows_, settings_, firstArgument_, files_);
    result_.output = written.file;
    // A file that could not be written drew nothing: the stored settings stay as they were.
    if (written.file.ok) StoreWrittenSettings(written.settings, document_);
  }

  CalculationResult& Result() { return result_; }

 private:
  bool ChainRecognition() const { return settings_.chainRecognition; }

  // Each layer is recognised once, so its lists move into the recognition; the recognitions
  // run ahead of the walk, each on nothing but its own layer's lists and the options taken here.
  void StartRecognitions() {
    std::vector<CLayerKey> keys;
    std::size_t largest = 0;
    for (std::size_t group = 0; group < kLayerGroupCount; ++group) {
      for (std::size_t layer = 0; layer < kWalkedLayers; ++layer) {
        const std::size_t count = drawing_.layerSegments[group][layer].size();
        hasSegments_[group][layer] = count != 0;
        if (count != 0) keys.push_back({group, layer});
        largest = std::max(largest, count);
      }
    }
    const bool chains = ChainRecognition();
    CFaceOptions options;
    options.gapTolerance = ReaderUnits(settings_.gapTolerance);
    options.autoDivision = settings_.autoDivision;
    auto recognise = [this, chains, options](const CLayerKey& key) {
      CSegmentList segments = std::move(drawing_.layerSegments[key.group][key.layer]);
      if (chains) return RecognizeChains(std::move(segments), chainWork_);
      return RecognizeFaces(segments, options);
    };
    // The chain recognition spends one count of work for the whole run, which makes its result
    // depend on the order of its layers: it recognises them one after another, on this thread.
    const unsigned helpers = chains ? 0u : CLayerRecognitions::HelperThreads(keys.size(), largest);
    recognitions_.emplace(std::move(keys), std::move(recognise), helpers);
  }
  // A drawing of one layer group is reported as it always was, by its layer alone.
  CReportedLayer ReportedLayer(const CLayerKey& key) const { return {key, drawing_.severalGroups}; }

  const std::string& firstArgument_;
  CQXDoc& document_;
  // Taken once: the settings file changes only after the output is written.
  const CRunSettings settings_;
  IFileSystem& files_;
  IMessageBox& messages_;
  CProgress& progress_;
  CDrawing drawing_;
  ByLayerOfGroup<bool> hasSegments_{};
  CAreaRowList areaRows_;
  CalculationResult result_;
  // The chain recognition's work is one count for the run, spent layer after layer.
  CWorkBudget chainWork_ = ChainWorkBudget();
  // Last, so that it ends first: its threads use the drawing's lists.
  std::optional<CLayerRecognitions> recognitions_;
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
