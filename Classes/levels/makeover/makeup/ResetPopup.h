// The question whether to take all the makeup off. It is built closed, and so far no button opens it.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

Ref<Layer> Creat_reset_popup();

}  // namespace mira
