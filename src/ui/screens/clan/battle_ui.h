#pragma once

#include "gameplay/rival_clans/battle_ui_param.h"
