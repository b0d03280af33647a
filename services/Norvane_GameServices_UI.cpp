#include "services/Norvane_GameServices_UI.h"
