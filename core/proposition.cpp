#include "proposition.h"
