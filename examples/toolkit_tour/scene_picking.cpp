// scene_picking.cpp: placeholder until its toolkit part is in.
#include <GL/gl.h>

#include "examples/toolkit_tour/tour.h"

void picking_scene_start() {}

void picking_scene_frame() {}
