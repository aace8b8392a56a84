// scene_piano.cpp: placeholder until its toolkit part is in.
#include <GL/gl.h>

#include "examples/toolkit_tour/tour.h"

void piano_scene_start() {}

void piano_scene_frame() {}
