/*
 * Adds the component that runs the Story mode and hands it its templates and the ring material,
 * all looked up by name, so those names must be registered beforehand.
 */
#include "content/scenes/open_world/open_world_story_mode.h"

#include "content/scenes/open_world/open_world_core.h"
#include "engine/scene/assets.h"
#include "game/story/open_world_story.h"

namespace vandrel {
namespace {

/// The story is about these small things, so they must be seen beside their mother.
Object& Enlarged(const std::string& name, float scale) {
    // It is the copy that is scaled and returned, under a "Story ..." name, so the shared template
    // keeps its own size for the other modes.
    Object& copy = Templates::Find(name)->Clone(&Object::CreateTemplate("Story " + name + " Template"));
    copy.SetLocalScale(scale);
    return copy;
}

}  // namespace

void BuildStoryMode() {
    auto& story = AddModeComponent<OpenWorldStory>(OpenWorldModes::Mode::Story);
    story.enemyTemplate = Templates::Find("Raider");
    story.chiefTemplate = Templates::Find("Raider Chief");
    story.thiefTemplate = Templates::Find("Egg Thief");
    story.flyerTemplate = Templates::Find("Flyer");
    story.hatchlingTemplate = Enlarged("Hatchling", 1.7f);
    story.eggTemplate = Enlarged("Egg", 1.6f);
    story.orbTemplate = Templates::Find("Orb");
    story.ringMaterial = *Assets<Material>::Find("Ring");
}

}  // namespace vandrel
