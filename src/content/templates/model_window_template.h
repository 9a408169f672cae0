#pragma once

namespace vandrel {

/// Names the template that ModelWindowAsset makes its window from.
void RegisterModelWindow();

}  // namespace vandrel
