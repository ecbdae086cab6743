#include "engine/user_variables.h"

namespace numora {

UserVariableTable user_variables;

void clear_user_variables() {
    user_variables = UserVariableTable{};
}

}  // namespace numora
