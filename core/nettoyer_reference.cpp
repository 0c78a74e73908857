#include "nettoyer_reference.h"
