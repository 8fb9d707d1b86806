// Range and line of sight on the 40x30 map.
//
// Marking a radius n around a centre cell visits the cells within n
// orthogonal steps and gives each a verdict in the sight layer: 2 in range and
// in sight, 3 in range but hidden, 4 an opaque cell in range. Before marking
// the layer holds 0 for opaque cells and 1 for clear ones. The centre is never
// marked. Each marked cell gets its distance |dx| + |dy| in the distance layer.
//
// Sight runs along fixed rays (a small table for radii 3 to 9, a large one
// from 10 on); a cell keeps the first verdict a ray gives it, so shadows
// depend on the order of the rays. Beyond radius 20 only the axes, the
// diagonals and the rays' own points are reached.
#pragma once

#include <cstdint>

// sight and distance are 1200-cell layers, index x + 40y. Writes only cells on
// the map. A radius of 0 or less marks nothing.
void MarkSightRange(std::int16_t* sight, std::int16_t* distance, int cx, int cy, int n);
