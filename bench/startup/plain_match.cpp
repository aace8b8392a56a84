// plain_match.cpp: the match scene written plainly with freeglut, GL 1.x,
// SDL_image and FreeType, without the framework (bench/plain_scene.cpp).
// The start-up benchmark compares the game's start-up with this program's.
// Run it from the folder that holds Images/.
#include <GL/freeglut.h>

#include "bench/plain_scene.h"

namespace {

void display() {
    draw_plain_scene();
    glutSwapBuffers();
    glutPostRedisplay();
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(1024, 768);
    glutCreateWindow("Plain match");
    load_plain_scene();
    glutDisplayFunc(display);
    glutReshapeFunc(place_plain_scene);
    glutMainLoop();
    return 0;
}
