// The three shapes of a batch's rows: CSV and JSON for programs, a table for people.
#pragma once

#include <ostream>
#include <vector>

#include "cli/BatchRow.h"
#include "cli/Cli.h"

namespace dodovir {

// Header line "path,type,status,reason,messages,d,D,L0,n,rate,ratio2,ration,ratioc", then one
// line per row; CR LF line ends, decimal point, message codes separated by blanks, empty fields
// where a value is missing.
void WriteBatchCsv(std::ostream& out, const std::vector<TBatchRow>& rows);

// One array of objects with the same keys; "messages" is an array of codes, a missing value null.
void WriteBatchJson(std::ostream& out, const std::vector<TBatchRow>& rows);

// Aligned columns, numbers as the listings print them in the language of the run.
void PrintBatchTable(TCliContext& ctx, const std::vector<TBatchRow>& rows);

}  // namespace dodovir
