#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/camera.h"

/// Things to photograph. Each pays its gems once ever.
namespace vandrel::PhotoChallenges {

struct Challenge {
    const char* id;
    /// In English.
    const char* name;
    int gems;
    /// Whether what the camera sees now completes it.
    bool (*check)(const Camera& camera);
};

std::span<const Challenge> All();
std::string Key(const Challenge& challenge);
bool Done(const Challenge& challenge);
int DoneCount();
/// The things to photograph are the open world's: elsewhere no picture completes a challenge and none is hinted at.
bool Here();

/// Pays and saves the challenges that this view completes, and returns them in the table's order.
std::vector<Challenge> Check(const Camera* camera);
/// The progress and the next two challenges, translated; empty where they cannot be met.
std::string NextHint();

}  // namespace vandrel::PhotoChallenges
