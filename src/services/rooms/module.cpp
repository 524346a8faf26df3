#include "services/rooms/module.h"
