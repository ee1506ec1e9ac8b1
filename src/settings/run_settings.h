#pragma once

#include <cstdint>
#include <string>

namespace qx {

// How one kind of number of the table is rounded: its decimals and its rounding code (0 none,
// 1 up, 2 half up, 3 truncate).
struct CRounding {
  std::int32_t digits = 0;
  std::int32_t code = 0;
};

// What a calculation run reads of the settings, taken once before it computes: the tables and
// the writer are handed this value and never see the settings file.  Layer, colour and text
// kind settings hold 99999 ("Jww") where the input's own value is to be kept.
struct CRunSettings {
  // The recognition.
  bool chainRecognition = false;
  std::int32_t gapTolerance = 0;  // host units
  bool autoDivision = false;      // a face that is neither a rectangle nor a triangle is divided

  // The tables.
  CRounding factor;                     // the figures' sides
  CRounding product;                    // the figures' areas
  CRounding total;                      // the subtotals and the grand total
  bool grandTotal = false;              // a total row under two or more subtotals
  std::int32_t multiplicationSign = 0;  // 1 "×", 2 "*", any other "x"

  // The writer.
  std::int32_t outputLayer = 0;
  std::int32_t outputColor = 0;
  std::int32_t textKind = 0;
  bool showRawValues = false;   // the unrounded areas and sums beside the rounded ones
  bool tableHeadings = false;   // a row of column captions above the first row
  std::int32_t rowPitch = 0;    // percent of the text height
  std::int32_t markerSize = 0;  // percent of half the text height
  bool showSideLengths = false;
  std::int32_t sideLengthOffset = 0;    // tenths of the scale, towards the figure's inside
  std::int32_t sideLengthTextKind = 0;  // 0: the text kind
  bool onlyNearSideLengths = false;     // none on the sides that face up or left
  std::string labelOption;              // "/N" and the label the next figure would get
};

// The two settings an area output changes: the label option naming the label the next figure
// would get, and the side-length text kind once side lengths were written with the text kind.
struct CWrittenSettings {
  std::string labelOption;
  std::int32_t sideLengthTextKind = 0;

  static CWrittenSettings Of(const CRunSettings& settings) {
    return {settings.labelOption, settings.sideLengthTextKind};
  }
};

}  // namespace qx
