// scene_sky.cpp: placeholder until its toolkit part is in.
#include <GL/gl.h>

#include "examples/toolkit_tour/tour.h"

void sky_scene_start() {}

void sky_scene_frame() {}
