#pragma once
// The compass picture's buttons (its events are declared in movement.h).
namespace zorv {

// A compass button: row 1..3 and column 0..5 (a..f); row 0 for a gap between the
// buttons or a point off the buttons.
struct CompassButton {
    int row = 0;
    int col = 0;
};
CompassButton CompassButtonAt(int X, int Y);

// The move of a move button: 1..8 the compass directions, 9 Up, 10 Down; 0 for any
// other button.
int CompassMove(CompassButton b);

}  // namespace zorv
