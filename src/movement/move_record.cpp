// The move record: what every move input (keys, map clicks, compass) fills in before
// it hands the step to the movement gate.
#include <stdexcept>
#include <string>

#include "core/core.h"
#include "movement/movement.h"

namespace zorv {

namespace {

// A field that a direction leaves as it was.
constexpr int Keep = 0x7fff;

struct MoveRecord {
    int stepX, stepY;
    int passageX, passageY;
    int zoomStepX, zoomStepY;
    int targetX, targetY;  // added to the zoom camera; Keep leaves the target as it is
    int walkFrame;         // Keep for Up and Down: the sprite keeps its last frame
    const char* text;
};

// Indexed by direction - 1. A diagonal walks with the frames of its east or west part.
constexpr MoveRecord Records[10] = {
    {-100, -100, -40, -40, -64, -64, -160, -160, 6, "You move Northwest"},
    {0, -100, 0, -40, 0, -64, Keep, -160, 0, "You move North"},
    {100, -100, 40, -40, 64, -64, 160, -160, 4, "You move Northeast"},
    {100, 0, 40, 0, 64, 0, 160, Keep, 4, "You move East"},
    {100, 100, 40, 40, 64, 64, 160, 160, 4, "You move Southeast"},
    {0, 100, 0, 40, 0, 64, Keep, 160, 2, "You move South"},
    {-100, 100, -40, 40, -64, 64, -160, 160, 6, "You move Southwest"},
    {-100, 0, -40, 0, -64, 0, -160, Keep, 6, "You move West"},
    {0, 0, -20, -20, -32, -32, Keep, Keep, Keep, "You climb Up to the next floor of Zorvanne Tower ..."},
    {0, 0, 20, 20, 32, 32, Keep, Keep, Keep, "You climb Down to the next floor of Zorvanne Tower ..."},
};

}  // namespace

void SetMove(Game& g, int direction) {
    if (direction < 1 || direction > 10)
        throw std::out_of_range("move direction " + std::to_string(direction) + " outside 1..10");
    const MoveRecord& m = Records[direction - 1];
    g.MoveDirection = static_cast<i16>(direction);
    g.StepX = static_cast<i16>(m.stepX);
    g.StepY = static_cast<i16>(m.stepY);
    g.PassageX = static_cast<i16>(m.passageX);
    g.PassageY = static_cast<i16>(m.passageY);
    g.ZoomStepX = static_cast<i16>(m.zoomStepX);
    g.ZoomStepY = static_cast<i16>(m.zoomStepY);
    // The glide goes one zoom room (160 pixels) from where the camera stands now.
    if (m.targetX != Keep) g.ZoomTargetX = Sat16(g.Flags(fl::ZoomCameraX) + m.targetX);
    if (m.targetY != Keep) g.ZoomTargetY = Sat16(g.Flags(fl::ZoomCameraY) + m.targetY);
    if (m.walkFrame != Keep) g.WalkFrame = static_cast<i16>(m.walkFrame);
    g.Direction = m.text;
}

}  // namespace zorv
