// scene_effects.cpp: placeholder until its toolkit part is in.
#include <GL/gl.h>

#include "examples/toolkit_tour/tour.h"

void effects_scene_start() {}

void effects_scene_frame() {}
