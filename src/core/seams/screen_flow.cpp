/*
 * Routes screen requests through a pointer that starts at NoScreens until InstallScreenFlow
 * redirects it.
 */
#include "core/seams/screen_flow.h"

namespace {

constinit NoScreens noScreens;
constinit ScreenFlow* installed = &noScreens;

}  // namespace

namespace Kordo {

ScreenFlow& Flow() { return *installed; }
void InstallScreenFlow(ScreenFlow& flow) { installed = &flow; }

}  // namespace Kordo
