#include "cli/common_options.h"

#include "engine/answer_format.h"

namespace numora::cli {

void apply_common_options(const CommonOptions& options) {
    engine.trig_mode = options.trig_mode;
    answer_format.precision = options.precision;
    answer_format.e_format = options.e_format;
}

}  // namespace numora::cli
