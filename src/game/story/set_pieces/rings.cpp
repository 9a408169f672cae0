/*
 * Lays a course of rings and leads the player through it in order. track.counter is both the
 * number of rings passed and the index of the next one, so BuildRings needs it at 0. RunRings
 * raises it and moves track.target, and ColorRings redraws the course from it.
 */
#include "game/story/open_world_story.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

constexpr int kSegments = 36;
constexpr int kRingsShown = 3;
constexpr float kNextWidth = 3.2f;
constexpr float kLaterWidth = 1.6f;
constexpr float kLaterAlpha = 0.35f;
/// A ring counts within this many of its radii, from any side.
constexpr float kReach = 1.3f;
constexpr float kBodyHeight = 2.5f;

}  // namespace

void OpenWorldStory::BuildRings(Track& track, const std::vector<std::string>& places) {
    std::vector<Ring>& rings = track.rings;
    for (const std::string& place : places) {
        rings.push_back({.center = PlacePos(place) + kUp * ringHeight, .radius = ringRadius});
    }
    const int last = std::ssize(rings) - 1;
    for (int i = 0; i <= last; ++i) {
        // The last ring faces the way that she came.
        const int to = std::min(i + 1, last);
        // Each ring faces along the leg to the next: of three rings, 0 faces 1, while 1 and 2
        // share the direction from 1 to 2.
        rings[i].normal = Normalize(Flat(rings[to].center - rings[std::max(to - 1, 0)].center));
        rings[i].Draw(Owner(), "Story Ring", ringMaterial, kSegments);
    }
    // Throws if there were no places.
    track.target = rings.at(0).center;
    ColorRings(track);
}

bool OpenWorldStory::RunRings(Track& track) const {
    const Vec3 body = player->Position() + player->Owner().Up() * kBodyHeight;
    if (Distance(body, *track.target) > ringRadius * kReach) return false;
    ++track.counter;
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Ring);
    // Comes before the indexing below, since after the last ring the counter equals the size.
    if (track.counter == std::ssize(track.rings)) return true;
    track.target = track.rings[track.counter].center;
    ColorRings(track);
    return false;
}

void OpenWorldStory::ColorRings(const Track& track) const {
    for (int i = 0; i < std::ssize(track.rings); ++i) {
        // With the counter at 2, ring 2 is bright, 3 and 4 are faint and the rest are hidden.
        const int ahead = i - track.counter;
        if (ahead == 0) {
            track.rings[i].Show(ColorOf(track), kNextWidth);
        } else if (ahead > 0 && ahead < kRingsShown) {
            track.rings[i].Show(ColorOf(track).WithAlpha(kLaterAlpha), kLaterWidth);
        } else {
            track.rings[i].Hide();
        }
    }
}

}  // namespace vandrel
