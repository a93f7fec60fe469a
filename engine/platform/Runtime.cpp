#include "engine/platform/Application.h"
