#pragma once

#include "engine/gui/image.h"

namespace vandrel {

inline constexpr Vec2 kChapterPictureSize{300, 330};

/// A small landscape in a chapter's colours, painted when it is first drawn. Neighbouring missions get different views.
SpritePtr ChapterPicture(int chapter, int mission);

}  // namespace vandrel
