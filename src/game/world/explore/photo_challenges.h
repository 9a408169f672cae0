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

/// Pays and saves the challenges that this view completes, and returns them in the table's order.
std::vector<Challenge> Check(const Camera* camera);
/// The progress and the next two challenges, translated.
std::string NextHint();

}  // namespace vandrel::PhotoChallenges
