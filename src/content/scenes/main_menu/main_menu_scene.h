#pragma once

namespace vandrel {

void RegisterMainMenuScene();

/// The persistent sound manager, app links and ad holder, unless an earlier scene made them. After AddServices.
void AddAppServices();

}  // namespace vandrel
