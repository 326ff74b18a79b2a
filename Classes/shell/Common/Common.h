// Everything that screens share: the engine, the globals, the shared functions and the custom actions.
#pragma once

#include "shell/Common/CustomActions.h"
#include "shell/Common/DecodeAhead.h"
#include "shell/Common/Feedback.h"
#include "shell/Common/Functions.h"
#include "shell/Common/Globals.h"
#include "shell/Common/NodeMakers.h"
#include "shell/Common/Prelude.h"
#include "shell/Common/SettingKeys.h"
#include "shell/Common/SkeletonFunctions.h"
#include "shell/Common/Veil.h"
#include "shell/Common/Wallet.h"
