#include "tests/support/GameTest.h"
