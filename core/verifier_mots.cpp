#include "verifier_mots.h"
