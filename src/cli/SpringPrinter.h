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

// Type, version, file, dates, header texts, material, eyes, every cell that is not 0, load-point
// case and messages. With `allCells` also the cells that are 0.
void PrintSpringText(TCliContext& ctx, const TFeder& f, bool allCells = false);

// {"type", "version", "file", "header": {eleven texts, "created", "updated"}, "material",
//  "eyes": [two codes or null], "lastpunkte", "messages": [{"code", "text"}],
//  "cells": [115 x {"index", "group", "symbol", "value", "given"}]}
void PrintSpringJson(TCliContext& ctx, const TFeder& f);

}  // namespace dodovir
