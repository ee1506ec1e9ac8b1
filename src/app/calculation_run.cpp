#include "app/calculation_run.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/layer_recognitions.h"
#include "app/messages.h"
#include "app/output_file.h"
#include "app/sheet_text_conversion.h"
#include "areas/area_row.h"
#include "areas/figure_table.h"
#include "areas/formula_texts.h"
#include "areas/layer_subtotal.h"
#include "drawing/drawing.h"
#include "drawing/drawing_reader.h"
#include "figures/chains/chain_recognition.h"
#include "figures/faces/face_recognition.h"
#include "figures/faces/parts_recognition.h"
#include "figures/host_units.h"
#include "output/area_output.h"
#include "output/error_report.h"
#include "settings/run_settings_of.h"

namespace qx {
namespace {

// The walk's steps over the drawing as read: each layer's recognition, the rows as they grow.
class CLayerSteps : public ICalculationSteps {
 public:
  CLayerSteps(CDrawing& drawing, const CRunSettings& settings, CProgress& progress)
      : drawing_(drawing), settings_(settings), progress_(progress) {
    StartRecognitions();
  }

  bool LayerHasSegments(const CLayerKey& key) override {
    return hasSegments_[key.group][key.layer];
  }
  CLayerRecognition Recognize(const CLayerKey& key) override {
    progress_ = {kRecognisingStep, static_cast<int>(key.layer),
                 drawing_.severalGroups ? static_cast<int>(key.group) : -1};
    return recognitions_->Take(key);
  }
  void AddDivisionLines(const CLayerKey& key, const CSegmentList& cuts) override {
    qx::AddDivisionLines(cuts, areaRows_, key);
  }
  void AddFigureRows(const CLayerKey& key, const std::vector<CFigure>& figures) override {
    qx::AddFigureRows(figures, areaRows_, settings_, key, IdleThreads());
  }
  // A layer that encloses nothing, say one of grid lines only, has no subtotal in the faces
  // recognition; the chain recognition keeps the sheet it has always drawn.
  void AddLayerSubtotal(const CLayerKey& key) override {
    const bool layerHasRows = areaRows_.subtotalStart < areaRows_.rows.size();
    if (!layerHasRows && !settings_.chainRecognition) return;
    qx::AddLayerSubtotal(areaRows_, settings_, key);
  }

  CAreaRowList& Rows() { return areaRows_; }
  // The threads a large layer's rows, and after the walk the table and the output, may use.
  unsigned IdleThreads() const { return recognitions_->IdleThreads(); }

 private:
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
    const bool chains = settings_.chainRecognition;
    CFaceOptions options;
    options.gapTolerance = ReaderUnits(settings_.gapTolerance);
    options.autoDivision = settings_.autoDivision;
    // The chain recognition spends one count of work for the whole run, which makes its result
    // depend on the order of its layers: it recognises them one after another, on this thread.
    const unsigned helpers = chains ? 0u : CLayerRecognitions::HelperThreads(keys.size(), largest);
    options.threads = CLayerRecognitions::ThreadsPerLayer(helpers);
    auto recognise = [this, chains, options](const CLayerKey& key) {
      CSegmentList segments = std::move(drawing_.layerSegments[key.group][key.layer]);
      if (chains) return RecognizeChains(std::move(segments), chainWork_);
      return RecognizeFacesInParts(segments, options);
    };
    recognitions_.emplace(std::move(keys), std::move(recognise), helpers);
  }

  CDrawing& drawing_;
  const CRunSettings& settings_;
  CProgress& progress_;
  ByLayerOfGroup<bool> hasSegments_{};
  CAreaRowList areaRows_;
  // The chain recognition's work is one count for the run, spent layer after layer.
  CWorkBudget chainWork_ = ChainWorkBudget();
  // Last, so that it ends first: its threads use the drawing's lists.
  std::optional<CLayerRecognitions> recognitions_;
};

// Tells the user why the layer cannot be computed and, unless no file may be written for it,
// writes the error report.
CalculationResult ReportLayerProblem(const CLayerWalk& walk, const CDrawing& drawing,
                                     const CRunSettings& settings, const CSheetTexts& texts,
                                     IFileSystem& files, IMessageBox& messages) {
  // A drawing of one layer group is reported as it always was, by its layer alone.
  const CReportedLayer reported{walk.problemLayer, drawing.severalGroups};
  // The user reads the message before the host's file changes.
  messages.ShowError(LayerProblemMessage(reported, walk.problem.problem));
  if (walk.outcome == WalkOutcome::kTooManyPieces) return {walk.outcome, FileResult::Success()};
  const FileResult file = ReplaceOutputFile(files, [&](ITextSink& sink) {
    WriteErrorReport(reported, walk.problem, drawing, settings, texts, sink);
  });
  return {walk.outcome, file};
}

// The table under the walk's rows, their formula texts, and the area output.
CalculationResult WriteAreas(CAreaRowList& rows, unsigned threads, const CDrawing& drawing,
                             const CRunOptions& options, const CRunSettings& settings,
                             const CSheetTexts& texts, CQXDoc& document, IFileSystem& files) {
  AddGrandTotal(rows, settings);
  BuildFormulaTexts(rows, settings, texts, threads);
  CWrittenSettings written;
  const FileResult file = ReplaceOutputFile(files, [&](ITextSink& sink) {
    written = WriteAreaOutput(drawing, rows, settings, texts, options.labelOption, sink, threads);
  });
  // A file that could not be written drew nothing: the stored settings stay as they were.
  if (file.ok) StoreWrittenSettings(written, document);
  return {WalkOutcome::kAreasWritten, file};
}

}  // namespace

CalculationResult RunCalculation(const CRunOptions& options, CQXDoc& document, IFileSystem& files,
                                 IMessageBox& messages, CProgress& progress) {
  progress = {kReadingDrawingStep, -1};
  CDrawing drawing;
  const ReadProblem read = ReadDrawing(files, drawing);
  // A drawing cut short by a read error is not the one the user selected: its areas, or an
  // error report about lines that are in fact fine, would be a wrong result shown as a good one.
  // Nothing is written, as when the file is missing.
  if (read != ReadProblem::kNone) {
    messages.ShowError(ReadProblemMessage(kInputFileName, read));
    return {};
  }
  // Taken once: the settings file changes only after the output is written.
  const CRunSettings settings = RunSettingsOf(document);
  const CSheetTexts texts = ConvertSheetTexts();
  CLayerSteps steps(drawing, settings, progress);
  const CLayerWalk walk = WalkLayers(steps);
  if (walk.outcome == WalkOutcome::kNothingProcessed) return {};
  progress = {kWritingOutputStep, -1};
  if (walk.outcome != WalkOutcome::kAreasWritten) {
    return ReportLayerProblem(walk, drawing, settings, texts, files, messages);
  }
  return WriteAreas(steps.Rows(), steps.IdleThreads(), drawing, options, settings, texts, document,
                    files);
}

}  // namespace qx
