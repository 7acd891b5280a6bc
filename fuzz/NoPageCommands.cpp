// The fuzz build has no Qt: the command table goes without the PDF page commands.
#include "cli/Cli.h"

namespace dodovir {

std::vector<TCliCommand> PageCommands() { return {}; }

}  // namespace dodovir
