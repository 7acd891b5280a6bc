// A diagnostic log of the calculation's decisions (mode chosen, iteration given up), off unless
// switched on for a diagnosis.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dodovir {

bool TraceOn();
void SetTraceOn(bool on);
// Switches the trace on when DODOVIR_TRACE is "1"; never switches it off, so the order against a
// command-line switch does not matter. The programs call it at start-up.
void InitTraceFromEnvironment();

// The line that opens a step of a spring's calculation, "*** Druckfeder, Voreingabe": the type named
// in German whatever the language, like every trace line. Empty for a spring without type.
std::string TraceTitle(int art, std::string_view step);

// When the trace is on: forgets the lines so far and adds `text` as TraceAdd does.
void TraceStart(std::string_view text);
// When the trace is on: appends "DD.MM.YYYY<tab>HH:NN:SS<tab>text" with the local time now.
void TraceAdd(std::string_view text);
// The lines collected since the last TraceStart.
const std::vector<std::string>& TraceLines();

// When the trace is on: replaces WritableDir() + "DODOVIR.LOG" with the lines. Write errors are
// ignored; a failed write leaves an earlier log as it was.
void TraceSave();
// The same into `directory` (with or without a trailing separator).
void TraceSave(const std::string& directory);

}  // namespace dodovir
