// The stage sheet is not written by hand: its 300 regions are worked out from the small tables in
// content/sheets/stage/.
#pragma once

#include <string>
#include <vector>

#include "packer/sheets/table.h"

namespace packer {

class SourceReader;

struct StageSheet {
    Rows rows;                        // The regions, then the dungeons.
    std::vector<std::string> humans;  // The names of the weight columns, in order.
};

StageSheet makeStageSheet(SourceReader& reader);

}  // namespace packer
