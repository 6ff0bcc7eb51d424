#pragma once

#include <vector>

// One grade that a dropped item can have, and its weight in the draw.
struct hxItemDropRatio {
    int grade = 0;
    float ratio = 0;

    bool operator==(const hxItemDropRatio&) const = default;
};

struct GradeRange {
    int lowest = 0;
    int highest = 0;
};

// A grade drawn by weight; 1 when there is nothing to draw.
int getItemGrade(const std::vector<hxItemDropRatio>& list);
// An empty list gives a range whose lowest grade is above its highest.
GradeRange getItemGradeFromTo(const std::vector<hxItemDropRatio>& list);
