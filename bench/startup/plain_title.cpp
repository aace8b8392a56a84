// plain_title.cpp: the game's start-up work and its title screen written
// plainly with freeglut, GL 1.x, SDL 1.2, SDL_image and FreeType, without the
// framework (bench/plain_title_scene.cpp). The start-up benchmark compares
// the game's start-up with this program's. Run it from the folder that holds
// Images/.
#include <GL/freeglut.h>

#include "bench/plain_drawing.h"
#include "bench/plain_title_scene.h"

namespace {

void display() {
    draw_plain_title();
    glutSwapBuffers();
    glutPostRedisplay();
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(1024, 768);
    glutCreateWindow("Plain title");
    load_plain_title();
    glutDisplayFunc(display);
    glutReshapeFunc(place_plain_area);
    glutMainLoop();
    return 0;
}
