#pragma once

// One plotted point in plot view coordinates.
class CVPoint
{
public:
    CVPoint(float originX, float originY) : X(originX), Y(originY) {}

    float X;
    float Y;
};
