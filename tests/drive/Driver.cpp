#include "tests/drive/Driver.h"
