/*
 * Gathers burnable scenery at start and sets it on fire once the dragon's breath has heated it
 * long enough. OnStart turns the meshes below the named root objects into one entry for each whole
 * thing. While the breath burns, OnUpdate passes its position and direction to Heat, which adds up
 * time for what lies in the cone and hands over to Ignite at the threshold. Ignite chars, pays and
 * announces; CharNear shares only the charring. Char alone sets the burned flag, which keeps a
 * thing from being charred or paid for twice.
 */
#include "game/world/explore/open_world_burnables.h"

#include <unordered_set>

#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/explore/pickup_parts.h"

namespace vandrel {
namespace {

/// A parent with more children is a group of things, not one thing.
constexpr int kMostParts = 4;
/// Within this many metres of her mouth, the breath heats in every direction.
constexpr float kPointBlank = 2;
/// For each metre from the centre of a thing's bounds to their corner.
constexpr float kFireScalePerMetre = 0.35f;
// With the factor above, a half-diagonal under about 2.9 metres gets scale 1, and one over about
// 17 metres gets 6.
constexpr Range kFireScale{1, 6};
/// A fire stops spreading this long before it is removed, so that it dies down.
constexpr float kDyingSeconds = 3;
/// The tint alone would turn a dark pine into a black hole: a film of ash keeps its shape readable.
constexpr float kAshShare = 0.7f;
constexpr float kAshRim = 0.8f;
constexpr float kLineSeconds = 2.5f;
constexpr Vec2 kLineOffset{75, -380};

// Matches anywhere in the name. Only the name is lowered, so the word lists must be in lower case.
bool HasAny(std::string_view lowerName, const OpenWorldBurnables::Words& words) {
    return std::ranges::any_of(words, [&](const std::string& word) { return Contains(lowerName, word); });
}

// The top-level object is a region, so it is left out: its name can never make the whole region
// one burnable.
bool IsBelowTop(const Object* object) { return object && object->Parent(); }

}  // namespace

void OpenWorldBurnables::OnStart() {
    std::unordered_set<const Object*> taken;
    for (const Object* region : RootObjects()) {
        if (std::ranges::count(environmentRoots, region->Name()) == 0) continue;
        for (const MeshRenderer* renderer : region->GetAllBelow<MeshRenderer>(Inactive::Include)) {
            std::optional<Burnable> burnable = Classify(renderer->Owner());
            // Several meshes can lead to the same root; only the first adds an entry, or one thing
            // would pay several times.
            if (!burnable || !taken.insert(burnable->root).second) continue;
            burnable->bounds = MeshBoundsOf(*burnable->root);
            burnables.push_back(*burnable);
        }
    }
    line.Create("Burn UI", kLineOffset);
    // CharNear puts a request back while there are no burnables, so the list is emptied first and
    // the loop runs over the old contents.
    for (const CharRequest& request : std::exchange(pendingChar, {})) CharNear(request.point, request.radius);
}

const OpenWorldBurnables::Words& OpenWorldBurnables::WordsOf(Kind kind) const {
    return kind == Kind::Building ? buildingWords : kind == Kind::Tree ? treeWords : propWords;
}

int OpenWorldBurnables::CoinsFor(Kind kind) const {
    return kind == Kind::Building ? buildingCoins : kind == Kind::Tree ? treeCoins : propCoins;
}

// The order of kinds decides when several match: "Treehouse" holds both "tree" and "house" and
// becomes a Building.
std::optional<OpenWorldBurnables::Kind> OpenWorldBurnables::KindOf(const Object& object) const {
    const std::string name = ToLower(object.Name());
    for (const Kind kind : {Kind::Building, Kind::Tree, Kind::Prop}) {
        if (HasAny(name, WordsOf(kind))) return kind;
    }
    return std::nullopt;
}

// Climbs from a mesh to the nearest named ancestor, which sets the kind. A "Trunk" below "Pine_2"
// below "Trees" with 40 children yields "Pine_2", because "Trees" has too many children to be one
// thing.
std::optional<OpenWorldBurnables::Burnable> OpenWorldBurnables::Classify(Object& part) const {
    for (Object* root = &part; IsBelowTop(root); root = root->Parent()) {
        const std::optional<Kind> kind = KindOf(*root);
        if (!kind) continue;
        const auto isSameThing = [&](const Object* parent) {
            return IsBelowTop(parent) && parent->ChildCount() <= kMostParts &&
                   HasAny(ToLower(parent->Name()), WordsOf(*kind));
        };
        while (isSameThing(root->Parent())) root = root->Parent();
        return Burnable{.root = root, .kind = *kind};
    }
    return std::nullopt;
}

int OpenWorldBurnables::BuildingCount() const {
    return static_cast<int>(std::ranges::count(burnables, Kind::Building, &Burnable::kind));
}

void OpenWorldBurnables::OnUpdate() {
    line.Update();
    // Looked up again each frame until an active one is found, since the player can appear or
    // change after the start.
    if (!breath || !breath->Owner().IsActiveInTree()) {
        const Creature* player = Creature::Player();
        breath = player ? player->Owner().GetBelow<FireBreath>(Inactive::Include) : nullptr;
    }
    if (breath && breath->IsBurning()) Heat(breath->Position(), breath->Owner().Forward());
}

void OpenWorldBurnables::Heat(Vec3 mouth, Vec3 direction) {
    for (Burnable& burnable : burnables) {
        // Measured to the nearest point of the bounds, so a large building heats as soon as its
        // near side is in reach.
        const Vec3 offset = burnable.bounds.Closest(mouth) - mouth;
        if (burnable.burned || LengthSquared(offset) > Square(breathRange)) continue;
        // Inside the bounds the offset is zero and has no direction; the distance test comes
        // first, so no angle is taken then.
        if (Length(offset) > kPointBlank && Angle(direction, offset) > breathAngle) continue;
        burnable.heat += Time::Delta();
        if (burnable.heat >= secondsToIgnite) Ignite(burnable);
    }
}

void OpenWorldBurnables::Char(Burnable& burnable) const {
    burnable.burned = true;
    // The flag is set before this check, so an entry whose object is gone is not tried again.
    if (!burnable.root) return;
    for (Renderer* renderer : burnable.root->GetAllBelow<Renderer>(Inactive::Include)) {
        renderer->tint = charred;
        renderer->material.emission = charred.Shaded(kAshShare);
        renderer->material.rim = kAshRim;
    }
}

void OpenWorldBurnables::Ignite(Burnable& burnable) {
    Char(burnable);
    ++totalBurned;

    const float scale = Clamp(Length(burnable.bounds.HalfSize()) * kFireScalePerMetre, kFireScale.min, kFireScale.max);
    const Object* fire = PlayEffect(fireEffectTemplate, burnable.bounds.Center(), scale, fireSeconds);
    if (auto* flames = fire ? fire->Get<ParticleSystem>() : nullptr) {
        // With the default 14 seconds, the flames stop after 11 and the last particles have 3
        // seconds to fade.
        flames->RunAfter(fireSeconds - kDyingSeconds, [flames = Ref(flames)] { flames->Stop(); });
    }

    const int coins = CoinsFor(burnable.kind);
    Wallet::Pay(coins);
    sessionCoins += coins;
    line.Show(Loc::T(Format("{0}  +{1} coins   ({2} burned, +{3} this flight)",
                            burnable.kind == Kind::Building ? "Building burned!" : "Burned!", coins, totalBurned,
                            sessionCoins)),
              kLineSeconds);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Burn);
    Burned.Emit(totalBurned);
}

// Compares the distance to the centre of the bounds, not to their nearest point as the breath
// does. What has burned already is not counted.
int OpenWorldBurnables::CharNear(Vec3 point, float radius) {
    if (burnables.empty()) pendingChar.push_back({point, radius});
    int count = 0;
    for (Burnable& burnable : burnables) {
        if (burnable.burned || Distance(burnable.bounds.Center(), point) > radius) continue;
        Char(burnable);
        ++count;
    }
    return count;
}

}  // namespace vandrel
