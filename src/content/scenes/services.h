#pragma once

namespace vandrel {

/// Every scene's builder calls this first, so that any scene can be the first. It adds the persistent game manager
/// with its mixer and the ads manager with its adapter, unless an earlier scene has.
void AddServices();

}  // namespace vandrel
