/// The screens' answers to what the folders below them ask of the screen flow (core/screen_flow.h).
#pragma once

namespace Kordo {

/// Installs them for the rest of the run; again does nothing.
void InstallFlowSeam();

}  // namespace Kordo
