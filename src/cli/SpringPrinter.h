// How the command line shows a spring: one text form for people, one JSON shape for programs,
// shared by every command that prints a spring.
#pragma once

#include "cli/Cli.h"

namespace dodovir {

class TFeder;

// "compression", "tension", "torsion"; empty for any other type.
const char* SpringTypeName(int art);
// The type from its command-line name; 0 when unknown.
int SpringTypeFromName(const std::string& name);

// The value of cell `i` as the listings show it: text, Ja/Nein, grade, eye code or number.
std::string CellValueText(const TCliContext& ctx, const TFeder& f, int i);

// Which cells the text form lists.
enum class TCellSelection {
  NonZero,  // what a file holds: every cell that is not 0
  Named,    // a calculated spring: every cell its type names, 0 or not
  All,
};

// Type, version, file, dates, header texts, material, eyes, the selected cells with symbol,
// caption, value, unit and given mark, load-point case and messages.
void PrintSpringText(TCliContext& ctx, const TFeder& f,
                     TCellSelection cells = TCellSelection::NonZero);

// The spring's messages under the heading "Meldungen", "-" when there are none.
void PrintMessages(TCliContext& ctx, const TFeder& f);

// {"type", "version", "file", "header": {eleven texts, "created", "updated"}, "material",
//  "eyes": [two codes or null], "lastpunkte", "messages": [{"code", "text"}],
//  "cells": [115 x {"index", "group", "symbol", "value", "given"}]}
void PrintSpringJson(TCliContext& ctx, const TFeder& f);

}  // namespace dodovir
