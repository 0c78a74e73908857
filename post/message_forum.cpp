#include "message_forum.h"
