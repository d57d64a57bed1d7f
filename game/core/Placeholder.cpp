#include "engine/scene/Engine.h"
