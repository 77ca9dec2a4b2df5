// The DataGuide cover sheet printed before the DataGuides of all subjects.
#pragma once
#include "common/print_pipeline.h"

namespace trakt2 {

// The 54 lines of the sheet, each ended; the caller sends the start line before
// them and the fill after them.
void PrintCoverSheetLines(PrintPipeline& printer);

}  // namespace trakt2
