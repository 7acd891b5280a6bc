// Helpers the calculation and check tests of every spring type share: materials, Given inputs,
// cell and message comparisons and a trace scope.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/Feder.h"
#include "model/Materials.h"
#include "model/Trace.h"

namespace dodovir::test {

inline TWerkstoff* Material(const char* code) { return LstWerkstoff().FindByCode(code); }

// Value and Given flag of an input cell, as the form sets them.
inline void Give(TFeder& f, int cell, double value) {
  f.Float(cell).Value = value;
  f.Float(cell).Given = true;
}

struct TCellValue {
  int Cell;
  double Value;
};

// Each cell within a relative tolerance (absolute below 1), named by index and symbol on failure.
inline void ExpectCells(const TFeder& f, std::initializer_list<TCellValue> expected,
                        double tolerance = 1e-9) {
  for (const TCellValue& e : expected) {
    EXPECT_NEAR(f.Val(e.Cell), e.Value, tolerance * std::max(1.0, std::abs(e.Value)))
        << "cell " << e.Cell << " (" << f.Float(e.Cell).Symbol << ")";
  }
}

inline std::vector<std::string> MessageTexts(const TFeder& f) {
  std::vector<std::string> texts;
  for (const TMeldung& m : f.Meldungen) texts.push_back(m.Text);
  return texts;
}

inline std::vector<int> MessageCodes(const TFeder& f) {
  std::vector<int> codes;
  for (const TMeldung& m : f.Meldungen) codes.push_back(m.Code);
  return codes;
}

// Switches the trace on for one test, empty, and off again afterwards.
class TTraceScope {
public:
  TTraceScope() {
    SetTraceOn(true);
    TraceStart("test");
  }
  ~TTraceScope() { SetTraceOn(false); }
  TTraceScope(const TTraceScope&) = delete;
  TTraceScope& operator=(const TTraceScope&) = delete;

  // The texts traced since the start, without date and time.
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const std::string& line : TraceLines()) {
      const std::size_t tab = line.rfind('\t');
      const std::string text = tab == std::string::npos ? line : line.substr(tab + 1);
      if (text != "test") texts.push_back(text);
    }
    return texts;
  }
};

}  // namespace dodovir::test
