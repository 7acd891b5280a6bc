// What every front end does after the language changed: the program-wide texts and tables follow.
#pragma once

namespace dodovir {

// Re-reads the global program texts and renames materials, eye shapes and message explanations.
// Springs follow with their own SetCaptions.
void RefreshProgramTexts();

}  // namespace dodovir
