#include "battle/flow/Support_Scenes.h"
