#include "recompter_lettres.h"
