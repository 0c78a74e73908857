#include "reveler_lettres.h"
