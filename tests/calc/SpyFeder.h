// A spring that records how an operation drives it, so tests can hold the order of the steps and
// the cells at the moment of the calculation against what the operation must do, whatever the
// real calculation would make of them.
#pragma once

#include <string>
#include <vector>

#include "model/Trace.h"

namespace dodovir::test {

template <typename TBase>
class TSpyFeder : public TBase {
public:
  // Each call as "Calculate(dComputed, design)" or "UpdateInputMarks", in order.
  std::vector<std::string> Events;
  // The Given flags (MASTER text) when Calculate was called.
  std::string GivenAtCalculate;
  bool Result = true;  // what Calculate returns

  bool Calculate(bool dComputed, bool design) override {
    Events.push_back(std::string("Calculate(") + (dComputed ? "true" : "false") + ", " +
                     (design ? "true" : "false") + ")");
    GivenAtCalculate = this->GetGivenList();
    return Result;
  }
  void UpdateInputMarks() override {
    Events.push_back("UpdateInputMarks");
    TBase::UpdateInputMarks();
  }
};

// Switches the trace on for one test and restores the switch afterwards.
class TTraceOn {
public:
  TTraceOn() : WasOn_(TraceOn()) { SetTraceOn(true); }
  ~TTraceOn() { SetTraceOn(WasOn_); }
  TTraceOn(const TTraceOn&) = delete;
  TTraceOn& operator=(const TTraceOn&) = delete;

private:
  bool WasOn_;
};

// The trace lines without their date and time stamps.
inline std::vector<std::string> TraceTexts() {
  std::vector<std::string> texts;
  for (const std::string& line : TraceLines()) texts.push_back(line.substr(line.rfind('\t') + 1));
  return texts;
}

}  // namespace dodovir::test
