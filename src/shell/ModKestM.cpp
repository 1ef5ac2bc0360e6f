#include "ModKestM.h"
