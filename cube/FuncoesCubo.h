// FuncoesCubo: the cube the program is about.
//
// DesenhaCubo draws an axis-aligned box with its six coloured faces into the
// current OpenGL context, with immediate mode: per face, the colour, then one
// polygon with the face's outward normal and its four corners.
//
//   draw order  face    colour          normal      face list entry
//   1           back    (0, 0.6, 0.9)   (0, 0, -1)  "Face Azul"
//   2           front   (0.9, 0.6, 0)   (0, 0, 1)   "Face Amarela"
//   3           top     (0.9, 0, 0.6)   (0, 1, 0)   "Face Rosa"
//   4           bottom  (0.5, 0.5, 0.5) (0, -1, 0)  "Face Cinza"
//   5           right   (0.9, 0, 0)     (1, 0, 0)   "Face Vermelha"
//   6           left    (0, 0.9, 0.6)   (-1, 0, 0)  "Face Verde"
//
// It leaves the current colour and normal at those of the left face.
#pragma once

// Centre (cx, cy, cz), then the edge lengths along x, y and z.
void DesenhaCubo(long double cx, long double cy, long double cz,
                 long double sx, long double sy, long double sz);
