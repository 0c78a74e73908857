#include "initialiser_partie.h"
